#include "scenes/cards/shared/UIMemberInfomationController.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Brevant::UI::MemberInfomation {

UIMemberInfomationController* UIMemberInfomationController::Current() {
    for (UIMemberInfomationController* panel : Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>()) {
        if (!panel->closed) {
            return panel;
        }
    }
    return nullptr;
}

UIMemberInfomationController* UIMemberInfomationController::Create(App::ClientData::Member* member,
                                                                   bool buttonsEnabled, Mode mode, bool isNew) {
    if (!member) {
        return nullptr;
    }
    // Shares no ownership: the team that holds the member outlives the panel.
    return Create(MemberPtr(MemberPtr(), member), buttonsEnabled, mode, isNew);
}

UIMemberInfomationController* UIMemberInfomationController::Create(MemberPtr member, bool buttonsEnabled,
                                                                   Mode, bool) {
    if (Current()) {
        return nullptr;
    }
    auto* panel =
        Engine::SceneObject::Create("UIInfomationMain")->AddComponent<UIMemberInfomationController>();
    panel->member = std::move(member);
    panel->buttonsEnabled = buttonsEnabled;
    return panel;
}

void UIMemberInfomationController::Close() {
    closed = true;
    auto onEnd = std::move(EventOnEnd);
    EventOnEnd = nullptr;
    const auto shown = member;
    if (onEnd) {
        onEnd(shown);
    }
}

}  // namespace Brevant::UI::MemberInfomation
