#include "scenes/cards/shared/UIMemberInfomationController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "ui/widgets/SceneChange.h"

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
    if (Current() || !member) {
        return nullptr;
    }
    auto* panel = instantiate<UIMemberInfomationController>(Path, Priority);
    if (!panel) {
        return nullptr;
    }
    panel->member = std::move(member);
    panel->buttonsEnabled = buttonsEnabled;
    panel->view->Init(*panel->member);
    SceneChange::Fade(false, nullptr);
    return panel;
}

UIMemberInfomationController* UIMemberInfomationController::OpenOthers(const App::ClientData::Member& member) {
    auto* panel = Create(std::make_shared<App::ClientData::Member>(member), false, Mode::Normal, false);
    if (panel) {
        panel->EventOnEnd = [self = Engine::Ref<UIMemberInfomationController>(panel)](const MemberPtr&) {
            if (self) {
                Engine::Destroy(self->GetSceneObject());
            }
        };
    }
    return panel;
}

void UIMemberInfomationController::OnClickClose() {
    if (closed) {
        return;
    }
    closed = true;
    auto onEnd = std::move(EventOnEnd);
    EventOnEnd = nullptr;
    const auto shown = member;
    if (onEnd) {
        onEnd(shown);
    }
}

void UIMemberInfomationController::OnDestroy() {
    EventOnEnd = nullptr;
    closed = true;
    UIController::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation
