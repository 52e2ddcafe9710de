/*
 * Looks up tap points for other headless visits and tells when Home is open to them. Each finder
 * locates a component in the running scene and passes its button through
 * HeadlessButtons::Reachable, so a missing button and an unreachable one both come back as none.
 */
#include "devtools/HeadlessPopupButtons.h"

#include "devtools/HeadlessButtons.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/header/UIHeaderController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {

// The first button with that name decides: if it cannot be reached the answer is none, and later
// buttons of the same name are not tried.
std::optional<Engine::Vec2> HeadlessPopupButtons::ButtonIn(const Engine::Component* contents, const char* name) {
    if (!contents) {
        return std::nullopt;
    }
    for (UI::UIButton* button : contents->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == name) {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vec2> HeadlessPopupButtons::FrameClose(const Engine::Component* contents) {
    UI::UIPopupFramePrefab* frame = HeadlessButtons::FrameOf(contents);
    return frame ? HeadlessButtons::Reachable(frame->BottomClose()) : std::nullopt;
}

std::optional<Engine::Vec2> HeadlessPopupButtons::HeaderMenu() {
    for (auto* header : Engine::SceneObject::FindComponentsOfType<UI::UIHeaderController>()) {
        // Headers that are not active and enabled are passed over, and the first one left decides.
        if (header->IsActiveAndEnabled()) {
            return ButtonIn(header, "Menu");
        }
    }
    return std::nullopt;
}

bool HeadlessPopupButtons::HomeStandsFree() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return home && home->IsChainEnded() && !UI::PopUpAnimeParameter::IsProgress() && !HeadlessButtons::OverHome();
}

}  // namespace Brevant::Support
