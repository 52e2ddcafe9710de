/*
 * Gathers one stage's missions and works out which of each kind is current. The stage and extra
 * kinds share a search that writes its result back into the chosen id, so the first call fixes the
 * answer for later ones until that id is reset. Secret missions use the same search with a
 * throwaway id. Server progress is written into the mission objects themselves, which other
 * holders of the same pointers also see.
 */
#include "player/missions/MusicMissions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/missions/MissionRowOrder.h"

namespace Brevant::App::ClientData::Mission {

namespace {

template <class Kind, class Rows>
std::vector<std::shared_ptr<Kind>> missionsFromRows(const Rows& rows, std::int32_t stageId) {
    std::vector<std::shared_ptr<Kind>> missions;
    for (const auto* row : MissionRowOrder::OfStage(rows, stageId)) {
        if (auto mission = Kind::FromMst(*row)) {
            missions.push_back(std::move(mission));
        }
    }
    return missions;
}

// A chosen id above 0 selects by position; otherwise the first mission not complete, or the last, is
// current and its id becomes the chosen one.
template <class Kind>
std::shared_ptr<Kind> currentOf(const std::vector<std::shared_ptr<Kind>>& missions, std::int32_t& chosenId) {
    if (missions.empty()) {
        return nullptr;
    }
    if (chosenId > 0) {
        // Ids count from 1 and positions from 0: id 3 reads position 2. With only two missions
        // that is out of range and gives null, with no fallback to the search below.
        const auto position = static_cast<std::size_t>(chosenId - 1);
        return position < missions.size() ? missions[position] : nullptr;
    }
    const auto open =
        std::ranges::find_if(missions, [](const auto& mission) { return !mission->IsComplete(); });
    const std::shared_ptr<Kind>& found = open == missions.end() ? missions.back() : *open;
    // Storing the id makes the choice stick. If missions 1 and 2 are complete and 3 is open, 3 is
    // stored, and the next call takes the position branch and returns the same mission even after
    // it is completed.
    chosenId = found->MissionId();
    return found;
}

// Each record's progress goes to the mission of its stage and id; the stages of records that match no
// mission are named once each.
template <class Kind>
void applyServerProgress(const std::vector<std::shared_ptr<Kind>>& missions,
                         const std::vector<Data::TypeMap::Basic::StageMissionRecord>& records) {
    std::vector<std::int32_t> unknownStages;
    for (const auto& record : records) {
        const auto mission = std::ranges::find_if(missions, [&record](const auto& candidate) {
            return candidate->StageId() == record.stageId && candidate->MissionId() == record.missionId;
        });
        if (mission != missions.end()) {
            (*mission)->SetProgressFromAction(record.actionData);
        } else if (std::ranges::find(unknownStages, record.stageId) == unknownStages.end()) {
            // A stage is also noted when it has missions here but none with the record's mission
            // id.
            unknownStages.push_back(record.stageId);
        }
    }
    for (std::int32_t stageId : unknownStages) {
        Debug::LogWarning("[MusicMissions] stageId = " + std::to_string(stageId) + " not found");
    }
}

}  // namespace

MusicMissions::MusicMissions(MissionList missions, SecretList secretMissions, ExList exMissions,
                             std::int32_t musicId)
    : StageId(musicId),
      Missions(std::move(missions)),
      SecretMissions(std::move(secretMissions)),
      ExMissions(std::move(exMissions)) {}

MusicMissions::MusicMissions(const Data::TypeMap::MasterData::MissionStageMstTable::List& stageMissionRows,
                             SecretList secretMissions,
                             const Data::TypeMap::MasterData::MissionExtraMstTable::List& exMissionRows,
                             std::int32_t stageId)
    : MusicMissions(missionsFromRows<MusicMission>(stageMissionRows, stageId), std::move(secretMissions),
                    missionsFromRows<ExMission>(exMissionRows, stageId), stageId) {}

std::int32_t MusicMissions::ClearCount() const {
    // The count comes from the data manager, not from the missions held here, so progress applied
    // to this set does not by itself change it.
    return Core::Manager::DataManager::Instance().GetClearMissionCount(StageId, false,
                                                                       Define::GameDefine::StageType::Normal);
}

std::shared_ptr<MusicMission> MusicMissions::CurrentMission() {
    currentMission = currentOf(Missions, missionId);
    return currentMission;
}

std::int32_t MusicMissions::MissionId() {
    // Only -1 starts a search; a stored 0 is returned as it is. With no missions the search leaves
    // -1 in place, so the next call searches again.
    if (missionId == -1) {
        CurrentMission();
    }
    return missionId;
}

std::shared_ptr<ExMission> MusicMissions::CurrentExMission() {
    currentExMission = currentOf(ExMissions, exMissionId);
    return currentExMission;
}

std::int32_t MusicMissions::ExMissionId() {
    if (exMissionId == -1) {
        CurrentExMission();
    }
    return exMissionId;
}

std::shared_ptr<SecretMission> MusicMissions::CurrentSecret() {
    // Starting from 0 on each call forces the search, so a secret mission completed since the last
    // call gives way to the next incomplete one. The found id is stored only on success, which
    // means an empty list leaves the earlier currentSecretId standing.
    std::int32_t searched = 0;
    currentSecret = currentOf(SecretMissions, searched);
    if (currentSecret) {
        currentSecretId = searched;
    }
    return currentSecret;
}

std::int32_t MusicMissions::OpenSecretMissionCount() const {
    return static_cast<std::int32_t>(
        std::ranges::count_if(SecretMissions, [](const auto& mission) { return mission->IsOpen(); }));
}

void MusicMissions::SetServerData(const std::vector<Data::TypeMap::Basic::StageMissionRecord>& records) {
    applyServerProgress(Missions, records);
}

void MusicMissions::SetServerExData(const std::vector<Data::TypeMap::Basic::StageMissionRecord>& records) {
    applyServerProgress(ExMissions, records);
}

}  // namespace Brevant::App::ClientData::Mission
