#include "scenes/cards/shared/UIMemberInfomationController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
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
                                                                   Mode mode, bool isNew) {
    if (Current() || !member) {
        return nullptr;
    }
    auto* panel = instantiate<UIMemberInfomationController>(Path, Priority);
    if (!panel) {
        return nullptr;
    }
    panel->logic = std::make_shared<UIMemberInfomationLogic>(std::move(member), buttonsEnabled, mode, isNew);
    panel->view->Init(*panel->logic);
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
    const auto shown = logic->Member();
    if (onEnd) {
        onEnd(shown);
    }
}

void UIMemberInfomationController::OnClickStrength() {
    Scenes::Cards::UIPopupMemberLvUpController::Create(
        logic, [self = Engine::Ref<UIMemberInfomationController>(this)](MemberPtr grown) {
            if (self) {
                self->onClickPopupBreakLimitLevelYes(std::move(grown));
            }
        });
}

void UIMemberInfomationController::OnClickBreakLimitLevel() {
    BreakLimit::UIPopupBreakLimitLevel::Create(
        logic->Member(), [self = Engine::Ref<UIMemberInfomationController>(this)](MemberPtr grown) {
            if (self) {
                self->onClickPopupBreakLimitLevelYes(std::move(grown));
            }
        });
}

void UIMemberInfomationController::onClickPopupBreakLimitLevelYes(MemberPtr grown) {
    if (!grown) {
        return;
    }
    logic->SetMember(std::move(grown));
    view->UpdateMemberInfo(*logic);
    IsLvUp = true;
}

void UIMemberInfomationController::OnDestroy() {
    EventOnEnd = nullptr;
    closed = true;
    UIController::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation
