/*
 * Has no contents of its own: Open hands ClosingAtOnce a label and no callback.
 */
#include "scenes/home/popups/UIPopupStarRewardController.h"

#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

void UIPopupStarRewardController::Open() {
    ClosingAtOnce::Show("the star rewards", nullptr);
}

}  // namespace Brevant::Scenes::Home
