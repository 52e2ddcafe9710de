/*
 * Opens and closes the member popup by passing the chosen character and its group to the view and
 * switching the scene object on and off, so that one instance can be opened again and again.
 */
#include "scenes/home/whatsstarlume/UIPopupMemberInformationController.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Home {

void UIPopupMemberInformationController::Open(const UIPopupMemberInformationView::PersonalMst& chosen,
                                              UIPopupMemberInformationView::PersonalList groupList) {
    GetSceneObject()->SetActive(true);
    if (view) {
        view->Open(chosen, std::move(groupList));
    }
    playOpen(nullptr);
}

// A second tap while it closes has nothing more to close.
void UIPopupMemberInformationController::OnCloseClicked() {
    if (state == State::Open) {
        Close(nullptr);
    }
}

void UIPopupMemberInformationController::Dispose() {
    // An object already marked for destruction is left untouched.
    if (Engine::SceneObject* object = GetSceneObject(); object && !object->IsDestroyRequested()) {
        object->SetActive(false);
    }
}

}  // namespace Brevant::Scenes::Home
