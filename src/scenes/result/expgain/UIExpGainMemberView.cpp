/*
 * Runs the experience page from entry to leave. Init shows the boosts and builds one element per
 * member, each element reports when its own animation is over, and the last report leads to the
 * new-face check, which finally lets the page be touched. IsTweening spans both the entry and the
 * leave, and the controller reads it to drop touches. The callbacks hold a Ref to the view and
 * test it, since the view may be destroyed before they run.
 */
#include "scenes/result/expgain/UIExpGainMemberView.h"

#include <cstddef>
#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "scenes/result/TutorialFirstMission.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

using UI::SetActiveIfPresent;

namespace {

using Core::Manager::DataManager;
using Localizer::LocalizeUtil;

}  // namespace

// Keeps only a plain pointer to the model, so the model must outlive the view's use of it. In the
// first tutorial mission the members enter only after the dialog has called back.
void UIExpGainMemberView::Init(UIExpGainMemberModel& pageModel) {
    model = &pageModel;
    setFolowerBoostNode();
    SetActiveIfPresent(nodeWaitTouching, false);
    if (IsTutorialFirstMission()) {
        DataManager::Instance().Tutorial().OpenTutorialDialog(
            App::ClientData::TutorialPopup::MissionStage1Result,
            [self = Engine::Ref<UIExpGainMemberView>(this)] {
                if (self) {
                    self->tweenAppearMembers();
                }
            });
        return;
    }
    tweenAppearMembers();
}

void UIExpGainMemberView::setFolowerBoostNode() {
    const bool blade = model->MembersBoostExpBlade != 0;
    const bool heart = model->MembersBoostExpHeart != 0;
    SetActiveIfPresent(nodeExpFollowerBoost, blade || heart);
    // With both boosts at zero the outer node is hidden and the texts are left as they are.
    if (!blade && !heart) {
        return;
    }
    SetActiveIfPresent(nodeExpBoostBlade, blade);
    if (blade && textExpBoostBlade) {
        textExpBoostBlade->SetText(LocalizeUtil::GetString("GameResult_0000", model->MembersBoostExpBlade));
    }
    SetActiveIfPresent(nodeExpBoostHeart, heart);
    if (heart) {
        if (textExpHeartCount) {
            textExpHeartCount->SetText(
                LocalizeUtil::GetString("GameResult_0012", DataManager::Instance().HeartCount));
        }
        if (textExpBoostHeart) {
            textExpBoostHeart->SetText(
                LocalizeUtil::GetString("GameResult_0000", model->MembersBoostExpHeart));
        }
    }
}

void UIExpGainMemberView::tweenAppearMembers() {
    IsTweening = true;
    auto& data = DataManager::Instance();
    const auto* team = data.Units.Contents->empty() ? nullptr : &data.Units.Current();
    for (std::size_t i = 0; i < model->Members.size(); ++i) {
        UIMemberElement* element =
            makeElement ? makeElement(gridMember ? gridMember->GetTransform() : nullptr) : nullptr;
        if (!element) {
            // A skipped member gets no entry in members, so it is neither counted nor waited for.
            continue;
        }
        const auto& before = model->MembersPreGame[i];
        // Only an owned member carries the card bonus of its team slot.
        if (before && team && i < team->Members.size() && team->Members[i]) {
            // This writes into the shared pre-play member and must come before the element's Init,
            // which reads CardBonus from it.
            before->CardBonus = team->Members[i]->CardBonus;
        }
        // The cost is ignored; the header is set to the gold the user holds at that moment.
        element->OnLimitBreak = [header = model->Header](std::uint64_t) {
            if (header) {
                header->UpdateDisplayingGoldValueDirectly(DataManager::Instance().User().Gold);
            }
        };
        element->Init(before, model->Members[i], i < model->MemberExp.size() ? model->MemberExp[i] : 0);
        members.emplace_back(element);
    }
    membersBuilt = true;
    // With no element there is no finish report to wait for, so the next stage is started
    // directly.
    if (members.empty()) {
        checkNewFace();
        return;
    }
    // Starts only after every element is in members: an unowned member reports within TweenAppear
    // itself, and the count is compared with the full size. The delays grow by 0.03 s, so the
    // third element gets 0.5 + 0.03 * 2 = 0.56 s.
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->TweenAppear(
            WaitTweenAppearFirstMember + WaitTweenAppearNextMember * static_cast<float>(i),
            [self = Engine::Ref<UIExpGainMemberView>(this)] {
                if (self) {
                    self->onTweenAppearMembersFinish();
                }
            });
    }
}

void UIExpGainMemberView::onTweenAppearMembersFinish() {
    // Relies on each element reporting exactly once, which the element's finished flag ensures.
    if (++countTweenEndAppear == static_cast<int>(members.size())) {
        checkNewFace();
    }
}

void UIExpGainMemberView::checkNewFace() {
    Cards::UIPopupMemberLvUpController::CheckNewFace(model->MembersPreGame, model->Members,
                                                     [self = Engine::Ref<UIExpGainMemberView>(this)] {
                                                         if (self) {
                                                             self->IsTweening = false;
                                                             SetActiveIfPresent(self->nodeWaitTouching, true);
                                                         }
                                                     });
}

void UIExpGainMemberView::TweenDisappearMembers(Action onFinish) {
    // While the tutorial dialog is open IsTweening is still false, so a touch gets this far; it is
    // dropped here and onFinish does not run.
    if (!membersBuilt) {
        return;
    }
    IsTweening = true;
    SetActiveIfPresent(nodeWaitTouching, false);
    // A page without members still ends: it has only the leave itself to wait for.
    const float lastDelay =
        members.empty() ? 0.0f : WaitTweenDisppearNextMember * static_cast<float>(members.size() - 1);
    // Five members give 0.03 * 4 + 0.2 + 0.8 = 1.12 s, and an empty page waits 1.0 s.
    StartRoutine(
        afterSeconds(lastDelay + DurationTweenDisappearDown + DurationTweenDisappearUp, std::move(onFinish)));
}

// Takes onFinish by value so that the routine owns it across the wait.
Engine::Routine UIExpGainMemberView::afterSeconds(float seconds, Action onFinish) {
    co_yield Engine::WaitForSeconds{seconds};
    if (onFinish) {
        onFinish();
    }
}

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
