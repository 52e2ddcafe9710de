/*
 * Describes, as plain records, what the member and team operations send and what comes back. Each
 * answer derives from AppResBase and adds a single field that holds its payload, either a plain
 * value or a nested record. Operations with the same shape share one struct through aliases, so a
 * field added to MemberIdReq or MemberResultRes reaches every operation aliased to it. The
 * center-skill and ticket level-up requests derive from AppReqWithExecTime instead and are stamped
 * by the constructors that take values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/EnumNames.h"
#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"
#include "services/basic/UserItemRecord.h"
#include "services/result/GameResultRecords.h"
#include "services/team/ServerMemberData.h"
#include "services/team/UserCardDeckData.h"
#include "storage/records/AppRecordBase.h"

namespace Brevant::Data::Record::Member {

// A member's center skill after a level-up of it.
struct UpdateCenterSkillDataRecord : AppRecordBase {
    std::int32_t level = 0;
    std::int32_t coma = 0;
    std::int32_t totalComa = 0;

    SOLVANE_RECORD(UpdateCenterSkillDataRecord, level, coma, totalComa)
};

}  // namespace Brevant::Data::Record::Member

// The requests and answers of the member and team operations.
namespace Brevant::Data::TypeMap::Member {

// Brings teams, owned members and placed cards in one load. The lists refer to each other by
// number: a team names its leader by member id, and a card row names its team by teamNo and its
// place by positionId and slotId.
struct MemberGetRes : AppResBase {
    struct Parameter : AppResPackage {
        std::vector<ServerTeamData> team;
        std::vector<ServerMemberData> member;
        std::vector<Record::Card::UserCardDeckData> cardDeck;

        SOLVANE_RECORD(Parameter, team, member, cardDeck)
    };

    Parameter getSceneTeamFormation;

    SOLVANE_RECORD(MemberGetRes, getSceneTeamFormation)
};

// One save can carry several teams, one entry each. An entry holds no team name; a rename goes
// through MemberChangeTeamNameReq.
struct MemberEditTeamsReq {
    struct EditTeamData {
        std::int32_t teamNo = 0;
        std::int32_t centerId = 0;
        std::int32_t support1Id = 0;
        std::int32_t support2Id = 0;

        SOLVANE_RECORD(EditTeamData, teamNo, centerId, support1Id, support2Id)
    };

    std::vector<EditTeamData> teamList;

    SOLVANE_RECORD(MemberEditTeamsReq, teamList)
};

// The answer of the calls that only say whether they were done.
struct MemberResultRes : AppResBase {
    // Starts false, so an answer that never had it filled in reads as not done.
    bool result = false;

    SOLVANE_RECORD(MemberResultRes, result)
};
using MemberEditTeamsRes = MemberResultRes;
using MemberCardRes = MemberResultRes;
using NewMemberFlagClearRes = MemberResultRes;

struct MemberCardReq {
    // One placement or one take-off. Position 1, slot 3, team 2, userCardId 0 and takeOffFlag true
    // empties the third slot of team 2's first support. TeamCardSlots::AppendEntries sets these
    // fields with designated initializers, which must follow the declaration order, so reordering
    // the fields breaks that code.
    struct EditCardData {
        std::int32_t positionId = 0;  // 0 leader, 1 first support, 2 second support
        std::int32_t slotId = 0;
        std::int32_t teamNo = 0;
        std::int32_t userCardId = 0;
        bool takeOffFlag = false;  // empties the slot

        SOLVANE_RECORD(EditCardData, positionId, slotId, teamNo, userCardId, takeOffFlag)
    };

    std::vector<EditCardData> deckList;

    SOLVANE_RECORD(MemberCardReq, deckList)
};

struct MemberChangeTeamNameReq {
    std::int32_t teamNo = 0;
    std::string teamName;

    SOLVANE_RECORD(MemberChangeTeamNameReq, teamNo, teamName)
};

struct MemberChangeTeamNameRes : AppResBase {
    enum class Result : std::int32_t { Success = 0, ErrorChange = 1, ErrorWard = 2 };

    // Text such as ErrorWard, not the number 2. It starts empty, which is the name of no Result,
    // so an unfilled answer is not mistaken for Success even though Success is 0.
    std::string changeTeamName;  // the name of a Result

    SOLVANE_RECORD(MemberChangeTeamNameRes, changeTeamName)
};

struct MemberHelperGetReq {
    SOLVANE_RECORD(MemberHelperGetReq)
};

struct MemberHelperGetRes : AppResBase {
    struct Parameter {
        std::int32_t supportMasterId = 0;
        std::int32_t supportDataId = 0;  // the member lent as helper

        SOLVANE_RECORD(Parameter, supportMasterId, supportDataId)
    };

    Parameter getHelperMember;

    SOLVANE_RECORD(MemberHelperGetRes, getHelperMember)
};

// The request of the calls that name one member.
struct MemberIdReq {
    std::int32_t memberId = 0;

    SOLVANE_RECORD(MemberIdReq, memberId)
};
using MemberHelperSetReq = MemberIdReq;
using MemberBreakLimitLevelReq = MemberIdReq;
using NewMemberFlagClearReq = MemberIdReq;
// Declared; no operation sends it or its answer.
using MemberSkillLevelUpSupportReq = MemberIdReq;

struct MemberHelperSetRes : AppResBase {
    bool setHelperMember = false;  // the server took the change

    SOLVANE_RECORD(MemberHelperSetRes, setHelperMember)
};

struct MemberBreakLimitLevelRes : AppResBase {
    std::int32_t limitBreakMemberLevel = 0;

    SOLVANE_RECORD(MemberBreakLimitLevelRes, limitBreakMemberLevel)
};
using MemberSkillLevelUpSupportRes = MemberBreakLimitLevelRes;

// Stamped when it is made.
struct MemberSkillLevelUpCenterReq : AppReqWithExecTime {
    std::int32_t memberId = 0;

    // Leaves memberId at 0 and does not itself call stampNow; the constructor that takes a member
    // does.
    MemberSkillLevelUpCenterReq() = default;
    explicit MemberSkillLevelUpCenterReq(std::int32_t member);

    SOLVANE_RECORD_DERIVED(MemberSkillLevelUpCenterReq, AppReqWithExecTime, memberId)
};

struct MemberSkillLevelUpCenterRes : AppResBase {
    Record::Member::UpdateCenterSkillDataRecord updateCenterSkill;

    SOLVANE_RECORD(MemberSkillLevelUpCenterRes, updateCenterSkill)
};

// Stamped when it is made.
struct MemberLevelUpReq : AppReqWithExecTime {
    std::int32_t memberId = 0;
    std::int32_t itemNum = 0;  // tickets used

    MemberLevelUpReq() = default;
    // Both arguments have the same type, so swapped ones still compile: (12, 3) uses 3 tickets on
    // member 12, while (3, 12) would use 12 tickets on member 3.
    MemberLevelUpReq(std::int32_t member, std::int32_t tickets);

    SOLVANE_RECORD_DERIVED(MemberLevelUpReq, AppReqWithExecTime, memberId, itemNum)
};

struct MemberLevelUpRes : AppResBase {
    struct Parameter {
        bool isLevelUp = false;
        // The same record a play's result uses, so ServerMemberData can be built from an entry;
        // that constructor leaves limitLevel and the three skillActive fields at 0.
        std::vector<GameResult::GameResultRes::Member> member;
        Basic::First::UserItemRecord userItem;  // the ticket stock after use

        SOLVANE_RECORD(Parameter, isLevelUp, member, userItem)
    };

    Parameter useMemberLevelUpTicket;

    SOLVANE_RECORD(MemberLevelUpRes, useMemberLevelUpTicket)
};

}  // namespace Brevant::Data::TypeMap::Member

// Lists the enumerators by name, apart from the enum itself, so a change to Result has to be
// repeated here.
SOLVANE_ENUM_NAMES(Brevant::Data::TypeMap::Member::MemberChangeTeamNameRes::Result, Success, ErrorChange,
                   ErrorWard);
