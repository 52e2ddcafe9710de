#include "scenes/home/popups/UIPopupHelperRewardController.h"

#include <string>

#include "foundation/extensions/IntExtension.h"
#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

void UIPopupHelperRewardController::Create(const Data::TypeMap::Basic::HelperThanks& helperThanks,
                                           std::function<void()> onClose) {
    using Extensions::IntExtension;
    ClosingAtOnce::Show("the helper's thanks: " + IntExtension::ToCammaSeparated(helperThanks.count) + " times, " +
                            IntExtension::ToCammaSeparated(helperThanks.gold) + " gold",
                        onClose);
}

}  // namespace Brevant::Scenes::Home
