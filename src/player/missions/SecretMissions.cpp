/*
 * Holds a stage's secret missions, filled from master rows or replaced as a whole by the server's
 * records. Missions that cannot be built are skipped, so the list may be shorter than its source.
 */
#include "player/missions/SecretMissions.h"

#include <algorithm>

#include "player/missions/MissionRowOrder.h"

namespace Brevant::App::ClientData::Mission {

SecretMissions::SecretMissions(const Data::TypeMap::MasterData::MissionSecretMstTable::List& rows,
                               std::int32_t stageId)
    : StageId(stageId) {
    for (const auto* row : MissionRowOrder::OfStage(rows, stageId)) {
        // The 0 makes every mission start closed, since only 1 opens one.
        if (auto mission = SecretMission::FromMst(*row, 0)) {
            Missions.push_back(std::move(mission));
        }
    }
}

void SecretMissions::SetServerData(const std::vector<SecretMission::ServerRecord>& records) {
    // Earlier missions are dropped, not merged, so an empty answer empties the list.
    Missions.clear();
    for (const auto& record : records) {
        if (auto mission = SecretMission::FromRecord(record)) {
            Missions.push_back(std::move(mission));
        }
    }
    // The clear count is a stored number, so it must be taken again after the list is refilled.
    UpdateClearCount();
}

std::shared_ptr<SecretMission> SecretMissions::GetSecretMission(std::int32_t missionId) const {
    const auto found = std::ranges::find_if(
        Missions, [missionId](const auto& mission) { return mission->MissionId() == missionId; });
    return found == Missions.end() ? nullptr : *found;
}

void SecretMissions::UpdateClearCount() {
    ClearCount = static_cast<std::int32_t>(
        std::ranges::count_if(Missions, [](const auto& mission) { return mission->IsComplete(); }));
}

}  // namespace Brevant::App::ClientData::Mission
