#include "scenes/home/popups/UIPopupDailyMissionController.h"

#include "foundation/extensions/ActionExtension.h"
#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

// Closed without a reward received, nothing is added and nothing changes its clear state.
void UIPopupDailyMissionController::Create(std::function<void(int plusNum)> /*onReceive*/,
                                           std::function<void(bool isClear)> onFinish) {
    ClosingAtOnce::Show("the daily missions",
                        [onFinish = std::move(onFinish)] { Extensions::ActionExtension::SafeCall(onFinish, false); });
}

}  // namespace Brevant::Scenes::Home
