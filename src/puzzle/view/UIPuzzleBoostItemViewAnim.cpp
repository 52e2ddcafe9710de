/*
 * Shows the touch cover when the animation starts and hides it from the callback given to the
 * tutorial dialog opened at its end.
 */
#include "puzzle/view/UIPuzzleBoostItemViewAnim.h"

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"

namespace Brevant::Scenes::Puzzle {

void UIPuzzleBoostItemViewAnim::OnStartAnim() {
    if (Engine::SceneObject* cover = objTapCover.Get()) {
        cover->SetActive(true);
    }
}

void UIPuzzleBoostItemViewAnim::OnEndAnim() {
    // The callback holds its own copy of the reference instead of this component.
    Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(
        App::ClientData::TutorialPopup::Item, [cover = objTapCover] {
            if (cover) {
                cover->SetActive(false);
            }
        });
}

}  // namespace Brevant::Scenes::Puzzle
