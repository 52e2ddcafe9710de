/*
 * Collects one stage's extra missions, skipping rows that do not read, so IsAllClear compares the
 * clear count with the readable missions only.
 */
#include "player/missions/ExMissions.h"

#include "player/missions/MissionRowOrder.h"

namespace Brevant::App::ClientData::Mission {

ExMissions::ExMissions(const Data::TypeMap::MasterData::MissionExtraMstTable::List& rows,
                       std::int32_t stageId) {
    for (const auto* row : MissionRowOrder::OfStage(rows, stageId)) {
        if (auto mission = ExMission::FromMst(*row)) {
            Missions.push_back(std::move(mission));
        }
    }
}

}  // namespace Brevant::App::ClientData::Mission
