/*
 * Builds the day's missions and passes progress reads and writes on to the current one. That
 * mission is looked up again on each call, so the next one takes over once a mission is complete
 * and its reward taken. Completion is counted only in the constructor, and IsCompleteAll goes by
 * that count.
 */
#include "player/missions/DailyMissions.h"

#include <algorithm>

#include "player/missions/DailyMissionArrayExtension.h"

namespace Brevant::App::ClientData::Mission {

DailyMissions::DailyMissions(const std::optional<std::vector<DailyRecord>>& records) {
    // Only absent records bring the three default ones; a list that is present but empty gives no
    // missions.
    const std::vector<DailyRecord> given =
        records ? *records : std::vector<DailyRecord>(static_cast<std::size_t>(MissionCount));
    for (std::size_t i = 0; i < given.size(); ++i) {
        // The place in the list becomes the mission's index, which selects its target factor.
        missions.push_back(
            std::make_shared<DailyMission>(std::make_shared<DailyRecord>(given[i]), static_cast<std::int32_t>(i)));
    }
    ClearCount = static_cast<std::int32_t>(
        std::ranges::count_if(missions, [](const auto& mission) { return mission->IsComplete(); }));
}

std::shared_ptr<DailyMission> DailyMissions::CurrentDailyMission() const {
    return DailyMissionArrayExtension::FindCurrent(missions);
}

std::int64_t DailyMissions::ProgressCurrent() const {
    const auto current = CurrentDailyMission();
    return current ? current->ProgressCurrent() : 0;
}

void DailyMissions::SetProgressCurrent(std::int64_t progress) {
    if (const auto current = CurrentDailyMission()) {
        current->SetProgressCurrent(progress);
    }
}

std::shared_ptr<DailyMission> DailyMissions::GetMission(std::int32_t index) const {
    return index >= 0 && index < static_cast<std::int32_t>(missions.size())
               ? missions[static_cast<std::size_t>(index)]
               : nullptr;
}

void DailyMissions::SavePreviousProgress() {
    if (const auto current = CurrentDailyMission()) {
        current->SavePreviousProgress();
    }
}

void DailyMissions::UpdateResult(const std::vector<DailyMission::ResultDaily>& list) {
    for (const auto& mission : missions) {
        // Completion alone does not skip a mission: one whose reward is still waiting takes the
        // update if the list names it, and that ends the loop.
        if (mission->IsReceivedReward()) {
            continue;
        }
        const auto entry = std::ranges::find_if(
            list, [&mission](const auto& candidate) { return candidate.missionId == mission->MissionId(); });
        if (entry != list.end()) {
            mission->UpdateGameResult(*entry);
            return;
        }
    }
}

}  // namespace Brevant::App::ClientData::Mission
