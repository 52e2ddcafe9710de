#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"

namespace Brevant::Data::TypeMap::Game {

// The helper taken into a play, as the start of the play reports it.
struct HelperData {
    std::int32_t userId = 0;     // the helper's owner
    std::int32_t memberId = 0;   // the lent member
    std::int32_t follow = 0;     // 1 when the player follows the owner
    std::int32_t getReward = 0;  // the gold that using this helper earns

    HelperData() = default;
    // Any chosen helper that tells its owner, member, follow state and reward.
    template <class ChosenHelper>
    explicit HelperData(const ChosenHelper& helper)
        : userId(static_cast<std::int32_t>(helper.UserId())),
          memberId(helper.MemberId()),
          follow(helper.IsFollow() ? 1 : 0),
          getReward(helper.Reward()) {}

    SOLVANE_RECORD(HelperData, userId, memberId, follow, getReward)
};

// The boost items chosen for a play, by how each is paid: item master ids, never a missing list.
struct ItemList {
    // The payments a boost item may be chosen with, as the selection states them.
    enum class Payment : std::int32_t { Gold = 0, Ticket = 1, Jewel = 2 };

    std::vector<std::int32_t> gold;
    std::vector<std::int32_t> jewel;
    std::vector<std::int32_t> ticket;

    ItemList() = default;
    ItemList(std::vector<std::int32_t> goldItems, std::vector<std::int32_t> jewelItems,
             std::vector<std::int32_t> ticketItems)
        : gold(std::move(goldItems)), jewel(std::move(jewelItems)), ticket(std::move(ticketItems)) {}
    // The pre-game's current selection, in its order; a payment that is neither gold nor jewel is a
    // ticket.
    template <class Selectable>
    requires requires(const Selectable& items) { items.GetSelection(); }
    explicit ItemList(const Selectable& items) {
        for (const auto& item : items.GetSelection()) {
            add(item->Id(), static_cast<Payment>(item->SelectTypePreferentially()));
        }
    }

    SOLVANE_RECORD(ItemList, gold, jewel, ticket)

private:
    void add(std::int32_t itemMstId, Payment payment);
};

// The start of a play, one record per game mode; the pre-game fills it and the service stamps it.
struct GameStartRequest : AppReqWithExecTime {
    struct Mission;
    struct Event;
    struct EventTower;
    struct ScoreAttack;

    ItemList itemList;
    std::int32_t heart = 0;   // hearts held when the play starts
    std::int32_t teamNo = 0;  // the playing team's id
    std::string clientVersion;

    SOLVANE_RECORD_DERIVED(GameStartRequest, AppReqWithExecTime, itemList, heart, teamNo, clientVersion)
};

struct GameStartRequest::Mission : GameStartRequest {
    std::int32_t stageId = 0;
    HelperData helperData;
    std::int32_t stageType = 0;  // 1 normal, 2 extra, 3 collaboration
    std::int32_t secretId = 0;   // 0 for none
    std::int32_t missionId = 0;

    SOLVANE_RECORD_DERIVED(Mission, GameStartRequest, stageId, helperData, stageType, secretId, missionId)
};

struct GameStartRequest::Event : GameStartRequest {
    HelperData helperData;
    std::int32_t eventType = 0;  // the macaron event's play kind chosen on the event page

    SOLVANE_RECORD_DERIVED(Event, GameStartRequest, helperData, eventType)
};

struct GameStartRequest::EventTower : GameStartRequest {
    HelperData helperData;
    std::int32_t areaId = 0;
    std::int32_t missionId = 0;

    SOLVANE_RECORD_DERIVED(EventTower, GameStartRequest, helperData, areaId, missionId)
};

struct GameStartRequest::ScoreAttack : GameStartRequest {
    HelperData helperData;

    SOLVANE_RECORD_DERIVED(ScoreAttack, GameStartRequest, helperData)
};

}  // namespace Brevant::Data::TypeMap::Game
