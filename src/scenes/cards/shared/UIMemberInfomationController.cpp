/*
 * Runs the member information panel from opening to close. Create refuses a second open panel,
 * instantiates the template, builds the logic and fills the view from it. The growth buttons open
 * popups that answer through callbacks, and a grown member goes into the logic before the view is
 * redrawn from it. The closed flag marks a panel that has ended but may still exist, while
 * isSkillLvUpOpen holds off the close during the center skill's level-up.
 */
#include "scenes/cards/shared/UIMemberInfomationController.h"

#include <utility>

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/shared/MemberScreenCover.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmController.h"
#include "player/DataManager.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::UI::MemberInfomation {

UIMemberInfomationController* UIMemberInfomationController::Current() {
    // A closed panel can stay in the scene until its opener destroys it; skipping it lets a new
    // one open in the meantime.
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
    MemberScreenCover::Cover(*panel->GetSceneObject(), Priority);
    // The logic has to exist before Init, which reads the member from it. Its constructor needs a
    // member, which the test at the top has ensured.
    panel->logic = std::make_shared<UIMemberInfomationLogic>(std::move(member), buttonsEnabled, mode, isNew);
    panel->view->Init(*panel->logic);
    SceneChange::Fade(false, nullptr);
    return panel;
}

UIMemberInfomationController* UIMemberInfomationController::OpenOthers(const App::ClientData::Member& member) {
    // The copy belongs to the panel, so the caller's object may go away while the panel is open.
    auto* panel = Create(std::make_shared<App::ClientData::Member>(member), false, Mode::Normal, false);
    if (panel) {
        // Here the panel's opener is this method, so it supplies the destruction itself. A caller
        // that replaces EventOnEnd on the returned panel takes over that duty.
        panel->EventOnEnd = [self = Engine::Ref<UIMemberInfomationController>(panel)](const MemberPtr&) {
            if (self) {
                Engine::Destroy(self->GetSceneObject());
            }
        };
    }
    return panel;
}

void UIMemberInfomationController::OnClickClose() {
    if (closed || isSkillLvUpOpen) {
        return;
    }
    // Set before the handler runs, because the handler may open another panel, which Create would
    // refuse while this one counts as open. A second click stops at the test above.
    closed = true;
    auto onEnd = std::move(EventOnEnd);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    EventOnEnd = nullptr;
    // The pointer is copied out first, since the handler may destroy the panel and its logic with
    // it.
    const auto shown = logic->Member();
    if (onEnd) {
        onEnd(shown);
    }
}

void UIMemberInfomationController::OnClickStrength() {
    // Takes the whole logic, which holds the ticket count and the level-up request; the cap break
    // is given only the member.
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

void UIMemberInfomationController::OnClickLevelUpCenterSkill() {
    const Engine::Ref<UIMemberInfomationController> self(this);
    auto* opened = Skillup::UIPopupSkillUpConfirmController::Create(
        logic, GetSceneObject()->GetComponent<Engine::Canvas>(),
        [self] {
            if (!self) {
                return;
            }
            // The owned member itself: a copy would build its center skill again from the record, which
            // the result does not change.
            if (App::ClientData::Member* owned =
                    Core::Manager::DataManager::Instance().MemberList().FindById(self->logic->MemberId())) {
                // Shares no ownership, as the member list keeps the object. SetMember also renews
                // the estimate of the next skill level. If the list has no such member, the view
                // is redrawn from the one already held.
                self->logic->SetMember(MemberPtr(MemberPtr(), owned));
            }
            self->view->UpdateMemberInfo(*self->logic);
            self->isSkillLvUpOpen = false;
        },
        [self] {
            if (self) {
                // Ending this way only frees the close button; the member and the view stay as
                // they are.
                self->isSkillLvUpOpen = false;
            }
        });
    // A confirm that did not open leaves the flag false, so the close button keeps working.
    isSkillLvUpOpen = opened != nullptr;
}

void UIMemberInfomationController::onClickPopupBreakLimitLevelYes(MemberPtr grown) {
    // The level-up and the cap break both end here. Without a grown member nothing changes, IsLvUp
    // included.
    if (!grown) {
        return;
    }
    logic->SetMember(std::move(grown));
    view->UpdateMemberInfo(*logic);
    IsLvUp = true;
}

void UIMemberInfomationController::OnDestroy() {
    // The handler is dropped without running, so destroying a panel that was never closed reports
    // no end. Setting closed also keeps Current from returning it.
    EventOnEnd = nullptr;
    closed = true;
    UIController::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation
