#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/time/DateTime.h"
#include "storage/master/EventMasters.h"

namespace Brevant::App::ClientData {

// One mission of the macaron event's sequence: how many macarons it needs and what its reward is.
class EventMacaronMission {
public:
    using Row = Data::TypeMap::MasterData::EventMissionMacaronMst;

    explicit EventMacaronMission(const Row& row);

    // The first digit run of a text as a count of macarons; 0 without one or past 32 bits.
    static std::int32_t CountIn(const std::string& text);

    std::int32_t EventId = 0;
    std::int32_t MissionId = 0;
    std::int32_t PeriodCount = 0;
    std::int32_t NecessaryCount = 0;
    std::int32_t RewardMstId = 0;
    // The first row of the reward group; 0 without one.
    std::int32_t ItemMstId = 0;
    std::int64_t CardMstId = 0;
    std::int32_t ItemCount = 0;
    std::string Comment;
    Solvane::DateTime ReleaseStartTime;
    Solvane::DateTime ReleaseEndTime;
    Row Mst;

private:
    std::string actionTarget;
};

}  // namespace Brevant::App::ClientData
