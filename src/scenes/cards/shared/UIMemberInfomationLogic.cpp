/*
 * Keeps the state behind the member information panel and talks to the member service for it.
 * GetTicketLevelUpInfo stores the chosen ticket count and works out how far it would carry the
 * member; TransmitMemberLevelUp sends that stored count, so the estimate has to be asked for
 * first. TicketLevelUp does the arithmetic from its arguments alone, and IsCapped reads its
 * result.
 */
#include "scenes/cards/shared/UIMemberInfomationLogic.h"

#include <optional>
#include <utility>

#include "services/calls/team/MemberService.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::UI::MemberInfomation {
namespace {

using App::ClientData::TicketLevelUpStats;
using Data::TypeMap::MasterData::MemberExperienceMst;
using Data::TypeMap::MasterData::MemberMasterTables;

}  // namespace

// The member must not be null, as its skill is read at once. The estimate reads member because
// shown has already been moved from, so member has to be declared ahead of nextCenterSkill.
UIMemberInfomationLogic::UIMemberInfomationLogic(MemberPtr shown, bool buttons, Mode shownMode, bool isNewMark)
    : member(std::move(shown)),
      buttonEnable(buttons),
      mode(shownMode),
      isNew(isNewMark),
      nextCenterSkill(member->ActiveSkill().EstimateCenterSkillUp()) {}

void UIMemberInfomationLogic::SetMember(MemberPtr grown) {
    if (!grown) {
        return;
    }
    member = std::move(grown);
    // The estimate belongs to one member, so it is renewed with each change of member.
    nextCenterSkill = member->ActiveSkill().EstimateCenterSkillUp();
}

TicketLevelUpStats UIMemberInfomationLogic::GetTicketLevelUpInfo(std::int32_t ticketCount) {
    itemNum = ticketCount;
    std::vector<MemberExperienceMst> rows;
    for (const MemberExperienceMst* row : MemberMasterTables::Current().experiences.GetAllList()) {
        rows.push_back(*row);
    }
    return TicketLevelUp(rows, member->Growth().Level, member->Exp(), member->SimulateAddedExp(ticketCount));
}

TicketLevelUpStats UIMemberInfomationLogic::TicketLevelUp(const std::vector<MemberExperienceMst>& rows,
                                                          std::int32_t level, std::int32_t exp,
                                                          std::int32_t total) {
    // Rows are expected in level order from level 1, which puts level L at index L - 1; a level
    // below 1 starts at the first row.
    const std::size_t start = level >= 1 ? static_cast<std::size_t>(level - 1) : 0;
    std::int32_t maxLevel = level;
    std::int32_t maxLevelExp = 0;
    // The cap is the first row from the current level on whose gold is 1 or more, or else the last
    // row. At the last row there is no next one to read, so maxLevelExp stays 0.
    for (std::size_t p = start; p < rows.size(); ++p) {
        if (p + 1 == rows.size()) {
            maxLevel = rows[p].level;
            break;
        }
        if (rows[p].gold >= 1) {
            maxLevel = rows[p].level;
            maxLevelExp = rows[p + 1].experience;
            break;
        }
    }
    std::int32_t remain = total;
    std::int32_t nextLevel = level;
    std::int32_t nextLevelExp = 0;
    // Leaving row p costs rows[p + 1].experience. Take levels 1 to 4 with experience 0, 100, 200,
    // 300 and the cap at 3, starting from level 1. A total of 250 pays 100, reaches level 2 and
    // stops with 150 of 200. A total of 700 reaches level 3 with 400 left, which is cut to 300.
    for (std::size_t p = start; p < rows.size(); ++p) {
        nextLevel = rows[p].level;
        if (p + 1 == rows.size()) {
            nextLevelExp = 0;
            break;
        }
        const std::int32_t need = rows[p + 1].experience;
        nextLevelExp = need;
        if (remain < need) {
            break;
        }
        if (nextLevel >= maxLevel) {
            remain = need;
            break;
        }
        remain -= need;
    }
    return TicketLevelUpStats(level, exp, total, maxLevel, maxLevelExp, nextLevel, nextLevelExp, remain);
}

bool UIMemberInfomationLogic::IsCapped(const TicketLevelUpStats& stats) {
    // In that example level 3 with 300 of 300 is capped, and with 299 it is not. At the table's
    // last row NextLevelExp is 0, so any remainder from 0 up is enough.
    return stats.NextLevel >= stats.MaxLevel && stats.RemainExp >= stats.NextLevelExp;
}

void UIMemberInfomationLogic::TransmitMemberLevelUp(std::function<void(const MemberLevelUpRes&)> onAnswer) const {
    using Data::Service::Member::MemberService;
    MemberService::MemberLevelUp(
        MemberId(), itemNum,
        [onAnswer = std::move(onAnswer)](const std::optional<MemberLevelUpRes>& answer) {
            // An empty answer is passed over, so onAnswer runs only with a result in hand.
            if (answer && onAnswer) {
                onAnswer(*answer);
            }
        },
        nullptr);
}

void UIMemberInfomationLogic::TransmitLvUpCenterSkill(std::function<void(const CenterSkillAnswer&)> onAnswer,
                                                       std::function<void()> onFailed) const {
    using Data::Service::Member::MemberService;
    using Answer = Data::TypeMap::Member::MemberSkillLevelUpCenterRes;
    // An empty answer and a failed call both end in onFailed, which is why each closure holds its
    // own copy of it.
    MemberService::LvUpCenterSkill(
        MemberId(),
        [onAnswer, onFailed](const std::optional<Answer>& answer) {
            if (answer && onAnswer) {
                onAnswer(answer->updateCenterSkill);
            } else if (onFailed) {
                onFailed();
            }
        },
        [onFailed](const auto&, const auto&) {
            if (onFailed) {
                onFailed();
            }
        });
}

}  // namespace Brevant::UI::MemberInfomation
