/*
 * Builds the yes/no popup that raises a member's level cap and carries a confirmed break through
 * to its result. Create works out cost and gold, hands the frame its yes action and then has init
 * fill the texts. The yes action goes to the static breakLimitLevel, which keeps no pointer to the
 * popup and so does not depend on it still being open when the answer comes. An accepted answer
 * lowers the gold, opens the result screen and passes a copy of the updated member to the caller,
 * while new faces and voices wait until that screen closes.
 */
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "player/skills/SupportSkill.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevelResult.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "scenes/cards/shared/skill/UISkillBase.h"
#include "services/calls/team/MemberService.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {
namespace {

using Core::Manager::DataManager;
using Localizer::LocalizeUtil;

std::string breakLevelText(std::int32_t level) { return "Lv" + std::to_string(level); }

}  // namespace

UIPopupBreakLimitLevel* UIPopupBreakLimitLevel::Create(const std::shared_ptr<Member>& breakMember,
                                                       OnYes actionYes) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(Path);
    const Engine::Ref<UIPopupController> popups = UIPopupController::Instance();
    // Checked before anything is instantiated, so this return has nothing to destroy; the warning
    // names the first one missing in the order member, template, popup layer.
    if (!breakMember || !content || !popups) {
        Debug::LogWarning(std::string("UIPopupBreakLimitLevel: no ") +
                          (!breakMember ? "member" : !content ? Path : "popup layer"));
        return nullptr;
    }
    const std::uint64_t cost = breakMember->Growth().GetBreakLimitCost();
    const std::uint64_t gold = DataManager::Instance().User().Gold;
    // Having exactly the cost is enough: a cost of 500 against 500 gold offers yes, against 499 it
    // does not.
    const bool affordable = cost <= gold;
    Engine::SceneObject* contents = content->Instantiate();
    auto* shown = contents->GetComponent<UIPopupBreakLimitLevel>();
    if (!shown) {
        Debug::LogWarning(std::string("UIPopupBreakLimitLevel: unusable ") + Path);
        // No frame has taken the contents yet, so they have to be destroyed here.
        Engine::Destroy(contents);
        return nullptr;
    }
    UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("UnitEdit_0016");
    data.strButtonYes = LocalizeUtil::GetString(affordable ? "UnitEdit_0016" : "UnitEdit_0019");
    data.objPopupContents = contents;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // Captures the cost by value, so the amount deducted after the answer is the same one the
    // popup showed.
    data.actionYes = [before = breakMember, cost, onYes = std::move(actionYes)] {
        breakLimitLevel(before, cost, onYes);
    };
    data.actionClose = [] {};
    UIPopupFramePrefab* frame = popups->OpenPopup(std::move(data));
    if (!frame) {
        return nullptr;
    }
    // The button belongs to the frame, which exists only once OpenPopup has returned, so it is
    // disabled here and not through the data.
    if (!affordable) {
        frame->SetActiveButtonYesInteractable(false);
    }
    shown->init(*breakMember, cost, gold);
    return shown;
}

void UIPopupBreakLimitLevel::init(const Member& member, std::uint64_t cost, std::uint64_t gold) {
    using App::ClientData::User;
    const std::int32_t cap = member.Growth().LimitLevel();
    // A break raises the cap by one: a member capped at 40 shows Lv40 and Lv41.
    SetTextIfPresent(textLevelBefore, breakLevelText(cap));
    SetTextIfPresent(textLevelAfter, breakLevelText(cap + 1));
    SetTextIfPresent(textHaveCoin, User::GoldStringFormat(gold));
    SetTextIfPresent(textNeedCoin, User::GoldStringFormat(cost));
    SetTextIfPresent(textScoreBefore, Extensions::IntExtension::ToCammaSeparated(member.CurrentScore()));
    SetTextIfPresent(textScoreAfter, Extensions::IntExtension::ToCammaSeparated(member.NextLevelScore()));
    const App::ClientData::SupportSkill& before = member.PassiveSkill();
    SetTextIfPresent(textDescription, before.Description());
    SetTextIfPresent(textSkillLevelBefore, breakLevelText(before.CurrentLevel()));
    Skill::UISkillBase::SetSkillText(before, textEffectsBefore, true);
    // Built only for the preview, at the level the new cap gives the support skill; the member
    // itself is not changed.
    const App::ClientData::SupportSkill after(member.MemberId(), cap + 1);
    SetTextIfPresent(textSkillLevelAfter, breakLevelText(after.CurrentLevel()));
    Skill::UISkillBase::SetSkillText(after, textEffectsAfter, true);
}

void UIPopupBreakLimitLevel::breakLimitLevel(const std::shared_ptr<Member>& before, std::uint64_t cost,
                                             const OnYes& onYes) {
    // The old state is copied before the request, so that the later face and voice check still has
    // the old level to compare with, even if the shared member changes in the meantime.
    const std::shared_ptr<Member> kept(before->Clone());
    Data::Service::Member::MemberService::BreakLimitLevel(
        kept->MemberId(),
        [cost, onYes, kept](const auto& answer, Member* member) {
            // Without an answer or a member nothing happens at all: the gold stays, no result
            // opens and onYes is not called.
            if (!answer || !member) {
                return;
            }
            // A reference, so the assignment changes the player's own gold. The type is unsigned:
            // 300 minus 500 would wrap to a huge amount, hence the floor at zero.
            std::uint64_t& gold = DataManager::Instance().User().Gold;
            gold = gold >= cost ? gold - cost : 0;
            const std::shared_ptr<Member> updated(member->Clone());
            UIPopupBreakLimitLevelResult::Create(*updated, [kept, updated] {
                Scenes::Cards::UIPopupMemberLvUpController::CheckNewFace({kept}, {updated}, nullptr);
            });
            // Runs as soon as the result screen has been created, not when it closes, so the
            // caller refreshes while the result is still shown.
            Extensions::ActionExtension::SafeCall(onYes, updated);
        },
        nullptr);
}

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
