#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "services/calls/team/MemberService.h"
#include "ui/dialogs/UIDialogYesNo.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {
namespace {

using Core::Manager::DataManager;
using Localizer::LocalizeUtil;

}  // namespace

void UIPopupBreakLimitLevel::Create(const std::shared_ptr<Member>& breakMember, OnYes actionYes) {
    if (!breakMember) {
        return;
    }
    const std::uint64_t cost = breakMember->Growth().GetBreakLimitCost();
    const std::uint64_t gold = DataManager::Instance().User().Gold;
    const bool affordable = cost <= gold;
    // A member at its cap stands on the cap level.
    const std::int32_t cap = breakMember->Growth().Level;
    const std::string message = Solvane::CompositeFormat::Format(
        "Lv {0} → Lv {1}\n{2} / {3}", cap, cap + 1, App::ClientData::User::GoldStringFormat(cost),
        App::ClientData::User::GoldStringFormat(gold));
    const std::int32_t memberId = breakMember->MemberId();
    UIPopupFramePrefab* frame = UIDialogYesNo::Open(
        LocalizeUtil::GetString("UnitEdit_0016"), message,
        LocalizeUtil::GetString(affordable ? "UnitEdit_0016" : "UnitEdit_0019"),
        [memberId, cost, onYes = std::move(actionYes)] { breakLimitLevel(memberId, cost, onYes); }, "",
        nullptr, {}, {});
    if (frame && !affordable) {
        frame->SetActiveButtonYesInteractable(false);
    }
}

void UIPopupBreakLimitLevel::breakLimitLevel(std::int32_t memberId, std::uint64_t cost, const OnYes& onYes) {
    Data::Service::Member::MemberService::BreakLimitLevel(
        memberId,
        [cost, onYes](const auto& answer, Member* member) {
            if (!answer || !member) {
                return;
            }
            std::uint64_t& gold = DataManager::Instance().User().Gold;
            gold = gold >= cost ? gold - cost : 0;
            Extensions::ActionExtension::SafeCall(onYes, std::shared_ptr<Member>(member->Clone()));
        },
        nullptr);
}

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
