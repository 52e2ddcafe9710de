/*
 * Opens the panel as a component on a new object, refusing while another exists, and on closing
 * hands the member to a callback that is used up by the call.
 */
#include "scenes/cards/UIMemberInfomationController.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Cards {

UIMemberInfomationController* UIMemberInfomationController::Create(MemberPtr member, bool buttonsEnabled,
                                                                   Mode, bool) {
    if (!Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>().empty()) {
        return nullptr;
    }
    auto* panel =
        Engine::SceneObject::Create("UIInfomationMain")->AddComponent<UIMemberInfomationController>();
    panel->member = std::move(member);
    panel->buttonsEnabled = buttonsEnabled;
    return panel;
}

void UIMemberInfomationController::Close() {
    // Moved out and cleared before the call, so a second Close, even from inside the callback,
    // does not run it again.
    auto onEnd = std::move(EventOnEnd);
    EventOnEnd = nullptr;
    const auto shown = member;
    if (onEnd) {
        onEnd(shown);
    }
}

}  // namespace Brevant::Scenes::Cards
