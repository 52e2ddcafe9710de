#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"

namespace Brevant::Data::TypeMap::Game {

// How often one chain length occurred in a play.
struct ChainCount {
    std::int32_t chain = 0;
    std::int32_t count = 0;

    // One element per entry of the counter, in its order; an empty counter gives an empty list.
    // One entry per (length, count) of the table, in the table's order.
    static std::vector<ChainCount> FromDictionary(const std::vector<std::pair<std::int32_t, std::int32_t>>& counts);

    SOLVANE_RECORD(ChainCount, chain, count)
};

// One card of the playing team and whether its skill fired in the play.
struct CardLogData {
    enum class Position : std::int32_t { Leader = 1, Support1 = 2, Support2 = 3 };

    std::int32_t pos = 0;
    std::int32_t slot = 0;  // the card's slot in its position
    std::int32_t userCardId = 0;
    std::int32_t comp = 0;  // 1 when the card's skill fired

    // Any team card that tells its slot and owned-card id.
    template <class TeamCard>
    static CardLogData FromUserCard(Position position, const TeamCard& card, bool skillFired) {
        return {.pos = static_cast<std::int32_t>(position),
                .slot = card.slotId,
                .userCardId = card.userCardId,
                .comp = skillFired ? 1 : 0};
    }

    SOLVANE_RECORD(CardLogData, pos, slot, userCardId, comp)
};

// The end of a play, one record per game mode; the game-mode conductors fill it and the service stamps it.
struct GameEndRequest : AppReqWithExecTime {
    struct Mission;
    struct Event;
    struct EventTower;
    struct ScoreAttack;

    // A treasure found in the play and how many of it.
    struct TreasureData {
        std::int32_t treasureId = 0;
        std::int32_t treasureNum = 0;

        SOLVANE_RECORD(TreasureData, treasureId, treasureNum)
    };
    using TreasureList = std::optional<std::vector<TreasureData>>;

    // One entry per treasure of the found counts, in their order; none at all when nothing was found, so
    // that the server hears no list rather than an empty one.
    static TreasureList Treasures(const std::map<std::int32_t, std::int32_t>& found);

    std::vector<std::int32_t> memberList;
    std::vector<std::int32_t> eraseList;  // per member, in the order of memberList
    std::int32_t bombAll = 0;
    std::int32_t bombTime = 0;
    std::int32_t bombGold = 0;
    std::int32_t bombScore = 0;
    std::int32_t chain = 0;
    std::int32_t combo = 0;
    std::int32_t eraseAll = 0;
    std::int32_t eraseLeader = 0;
    std::int32_t eraseTarget = 0;
    std::int32_t gold = 0;
    std::uint64_t score = 0;
    std::int32_t showTime = 0;
    std::int32_t skill = 0;
    std::vector<ChainCount> chainCount;
    std::string clientVersion;
    std::int32_t isEncore = 0;
    std::int32_t teamNo = 0;  // 0 when the play had no team
    std::int32_t cardSpecialSkill = 0;
    std::vector<CardLogData> cardList;

    SOLVANE_RECORD_DERIVED(GameEndRequest, AppReqWithExecTime, memberList, eraseList, bombAll, bombTime,
                           bombGold, bombScore, chain, combo, eraseAll, eraseLeader, eraseTarget, gold, score,
                           showTime, skill, chainCount, clientVersion, isEncore, teamNo, cardSpecialSkill,
                           cardList)
};

struct GameEndRequest::Mission : GameEndRequest {
    std::int32_t secretId = 0;
    std::int32_t stageId = 0;
    std::int32_t missionId = 0;
    std::int32_t stageType = 0;
    TreasureList treasureList;

    SOLVANE_RECORD_DERIVED(Mission, GameEndRequest, secretId, stageId, missionId, stageType, treasureList)
};

struct GameEndRequest::Event : GameEndRequest {
    std::int32_t eventId = 0;
    std::string eventData;  // the macarons collected, as MacaronText writes them

    // The count as the server reads it, spaced as it has always been sent: {"macaron" : 12}.
    static std::string MacaronText(std::int32_t macarons);

    SOLVANE_RECORD_DERIVED(Event, GameEndRequest, eventId, eventData)
};

struct GameEndRequest::EventTower : GameEndRequest {
    std::int32_t eventId = 0;
    std::int32_t areaId = 0;
    std::int32_t missionId = 0;
    std::int32_t macaron = 0;
    TreasureList treasureList;

    SOLVANE_RECORD_DERIVED(EventTower, GameEndRequest, eventId, areaId, missionId, macaron, treasureList)
};

// Adds nothing to the base's fields.
struct GameEndRequest::ScoreAttack : GameEndRequest {};

}  // namespace Brevant::Data::TypeMap::Game
