/*
 * Shows a team's number in a lit and an unlit form and hands a tap to the controller as an index.
 */
#include "scenes/teamedit/shared/UITeamEditTeamListIcon.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"

namespace Brevant::Scenes::TeamEdit {

void UITeamEditTeamListIcon::Init(UITeamEditTeamController& owner, std::int32_t index) {
    controller = Engine::Ref<UITeamEditTeamController>(&owner);
    no = index;
    // Index 0 reads "1". Both texts get the number up front, since SetOn only switches which of
    // them is visible.
    const std::string shown = std::to_string(index + 1);
    if (textNo) {
        textNo->SetText(shown);
    }
    if (textNoOn) {
        textNoOn->SetText(shown);
    }
}

void UITeamEditTeamListIcon::SetOn(bool on) {
    if (imageOn) {
        imageOn->SetActive(on);
    }
    if (textNoOn) {
        textNoOn->GetSceneObject()->SetActive(on);
    }
    if (textNo) {
        textNo->GetSceneObject()->SetActive(!on);
    }
}

// The controller gets the index from 0, not the number on show.
void UITeamEditTeamListIcon::OnClick() {
    if (controller) {
        controller->OnClickTeamListIcon(no);
    }
}

}  // namespace Brevant::Scenes::TeamEdit
