/*
 * Has no contents of its own: Open hands a label and onFinish to ClosingAtOnce.
 */
#include "scenes/home/popups/UIPopupScheduleAchievementController.h"

#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

void UIPopupScheduleAchievementController::Open(std::function<void()> onFinish) {
    ClosingAtOnce::Show("the schedule", onFinish);
}

}  // namespace Brevant::Scenes::Home
