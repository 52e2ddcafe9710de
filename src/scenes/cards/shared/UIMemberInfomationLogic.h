#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "player/Member.h"
#include "player/TicketLevelUpStats.h"
#include "player/skills/CenterSkill.h"
#include "player/skills/SupportSkill.h"
#include "services/team/MemberMessages.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::UI::MemberInfomation {

// The member carried through the member panel and its growth popups, with what those popups need of it:
// where a number of level-up tickets takes it and the requests that grow it.
class UIMemberInfomationLogic {
public:
    enum class Mode : std::int32_t { Normal = 0, GachaFuture = 1, GachaResult = 2 };
    using MemberPtr = std::shared_ptr<App::ClientData::Member>;
    using MemberLevelUpRes = Data::TypeMap::Member::MemberLevelUpRes;
    using CenterSkillAnswer = Data::Record::Member::UpdateCenterSkillDataRecord;

    UIMemberInfomationLogic(MemberPtr member, bool buttonEnable, Mode mode, bool isNew);

    std::int32_t MemberId() const { return member->MemberId(); }
    const App::ClientData::CenterSkill& CurrentCenterSkill() const { return member->ActiveSkill(); }
    const App::ClientData::SupportSkill& CurrentSupportSkill() const { return member->PassiveSkill(); }
    const App::ClientData::CenterSkill& NextCenterSkill() const { return nextCenterSkill; }
    const MemberPtr& Member() const { return member; }
    Mode InfomationMode() const { return mode; }
    bool IsNew() const { return isNew; }
    bool ButtonEnable() const { return buttonEnable; }
    std::int32_t ItemNum() const { return itemNum; }

    // The member after a growth step; the next center skill follows it, so that the confirm of a second
    // skill-up previews from the level the first one reached.
    void SetMember(MemberPtr grown);

    // Where the tickets take the member, stopping full at its cap; remembers the count for the request.
    App::ClientData::TicketLevelUpStats GetTicketLevelUpInfo(std::int32_t ticketCount);
    // The same over the given level rows, in the table's order.
    static App::ClientData::TicketLevelUpStats TicketLevelUp(
        const std::vector<Data::TypeMap::MasterData::MemberExperienceMst>& rows, std::int32_t level,
        std::int32_t exp, std::int32_t total);
    // Whether a preview stopped full at its cap.
    static bool IsCapped(const App::ClientData::TicketLevelUpStats& stats);

    // Spends the tickets of the last preview on the member; no answer reaches onAnswer on a failure.
    void TransmitMemberLevelUp(std::function<void(const MemberLevelUpRes&)> onAnswer) const;
    // One skill-up ticket on the member's center skill; an error, or an answer without its record,
    // reaches onFailed instead.
    void TransmitLvUpCenterSkill(std::function<void(const CenterSkillAnswer&)> onAnswer,
                                 std::function<void()> onFailed) const;

private:
    MemberPtr member;
    bool buttonEnable;
    Mode mode;
    bool isNew;
    App::ClientData::CenterSkill nextCenterSkill;
    std::int32_t itemNum = 0;
};

}  // namespace Brevant::UI::MemberInfomation
