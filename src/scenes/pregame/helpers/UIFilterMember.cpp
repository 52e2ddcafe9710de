/*
 * Keeps a character id next to a toggle and reports both on a click.
 */
#include "scenes/pregame/helpers/UIFilterMember.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

void UIFilterMember::Init(std::int32_t personalMstId) {
    PersonalMstId = personalMstId;
    if (image) {
        image->ReplaceTexture(UI::TextureType::Personal, personalMstId);
    }
}

void UIFilterMember::SetIsOn(bool on) {
    if (toggle) {
        // Set without notifying, so a state set by code is not reported as a change of the toggle.
        toggle->SetIsOnWithoutNotify(on);
    }
}

void UIFilterMember::OnClick() {
    if (EventOnClick) {
        EventOnClick(PersonalMstId, IsOn());
    }
}

void UIFilterMember::Dispose() {
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::App::PreGame
