#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::Data::TypeMap::Event {

// The part of the macaron event a ranking covers.
enum class EventPeriodPart : std::int32_t { All = 0, Part1 = 1, Part2 = 2, Part3 = 3 };

// The support member of a ranking row, made once from its master id when first asked for; the server
// never sends it. Copies of the row share the one made.
template <class Built = App::ClientData::Member>
const std::shared_ptr<Built>& CachedSupportMember(std::shared_ptr<Built>& cache, std::int32_t supportDataId) {
    if (!cache) {
        cache = std::make_shared<Built>(supportDataId, false);
    }
    return cache;
}

struct EventTowerRankingReq {
    std::int32_t eventId = 0;

    SOLVANE_RECORD(EventTowerRankingReq, eventId)
};

struct EventTowerRankingUser {
    std::int32_t userId = 0;
    std::string name;
    Solvane::DateTime lastLoginTime;
    std::int32_t star = 0;
    std::int32_t supportDataId = 0;  // the support member's master id
    std::int32_t memberLevel = 0;
    std::int32_t skillPassiveLevel = 0;
    std::int32_t titleId = 0;
    std::int32_t totalScore = 0;
    std::vector<std::int32_t> scoreDetail;  // the third is the full-clear count
    std::int32_t isOwn = 0;                 // 1 on the player's own row
    std::shared_ptr<App::ClientData::Member> member;

    template <class Built = App::ClientData::Member>
    const std::shared_ptr<Built>& SupportMember() {
        return CachedSupportMember<Built>(member, supportDataId);
    }

    SOLVANE_RECORD(EventTowerRankingUser, userId, name, lastLoginTime, star, supportDataId, memberLevel,
                   skillPassiveLevel, titleId, totalScore, scoreDetail, isOwn)
};

struct EventTowerRankingData {
    std::vector<EventTowerRankingUser> userList;

    // Highest total first; rows of equal totals keep the order the server sent them in.
    std::vector<EventTowerRankingUser> RankedByTotal() const;

    SOLVANE_RECORD(EventTowerRankingData, userList)
};

struct EventTowerRankingRes : AppResBase {
    EventTowerRankingData eventTowerRanking;

    SOLVANE_RECORD(EventTowerRankingRes, eventTowerRanking)
};

struct MacaronRankingReq {
    std::int32_t eventId = 0;
    std::int32_t periodPart = 0;  // an EventPeriodPart

    SOLVANE_RECORD(MacaronRankingReq, eventId, periodPart)
};

struct MacaronRankingUser {
    std::int32_t userId = 0;
    std::string name;
    Solvane::DateTime lastLoginTime;
    std::int32_t star = 0;
    std::int32_t supportDataId = 0;
    std::int32_t memberLevel = 0;
    std::int32_t skillPassiveLevel = 0;
    std::int32_t titleId = 0;
    std::int32_t totalScore = 0;
    std::int32_t isOwn = 0;
    std::shared_ptr<App::ClientData::Member> supportMember;

    template <class Built = App::ClientData::Member>
    const std::shared_ptr<Built>& SupportMember() {
        return CachedSupportMember<Built>(supportMember, supportDataId);
    }

    SOLVANE_RECORD(MacaronRankingUser, userId, name, lastLoginTime, star, supportDataId, memberLevel,
                   skillPassiveLevel, titleId, totalScore, isOwn)
};

struct MacaronRankingFriend : MacaronRankingUser {
    std::vector<std::int32_t> scoreDetail;
    std::int32_t totalRank = 0;  // the friend's place in the overall ranking

    SOLVANE_RECORD_DERIVED(MacaronRankingFriend, MacaronRankingUser, scoreDetail, totalRank)
};

struct MacaronRankingTotal : MacaronRankingUser {
    std::int32_t rank = 0;

    SOLVANE_RECORD_DERIVED(MacaronRankingTotal, MacaronRankingUser, rank)
};

struct MacaronRankingDataList {
    std::vector<MacaronRankingFriend> friends;  // "friend" on the wire, a word C++ keeps for itself
    std::vector<MacaronRankingTotal> total;

    static constexpr auto RecordFields() {
        return ::Solvane::FieldList{::Solvane::RecordField{"friend", &MacaronRankingDataList::friends},
                          ::Solvane::RecordField{"total", &MacaronRankingDataList::total}};
    }
};

struct MacaronUserList {
    std::int32_t currentPeriod = 0;  // the period part now running
    MacaronRankingDataList userList;

    SOLVANE_RECORD(MacaronUserList, currentPeriod, userList)
};

struct MacaronRankingRes : AppResBase {
    MacaronUserList eventRanking;

    SOLVANE_RECORD(MacaronRankingRes, eventRanking)
};

struct EventChanceTimeReq : AppReqWithExecTime {
    SOLVANE_RECORD_DERIVED(EventChanceTimeReq, AppReqWithExecTime)
};

struct SetChanceTime {
    std::int32_t resultCode = 0;
    Basic::Everytime::ChanceTimeData chanceTimeData;

    SOLVANE_RECORD(SetChanceTime, resultCode, chanceTimeData)
};

struct EventChanceTimeRes : AppResBase {
    SetChanceTime setChanceTime;

    SOLVANE_RECORD(EventChanceTimeRes, setChanceTime)
};

}  // namespace Brevant::Data::TypeMap::Event
