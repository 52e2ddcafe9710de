/*
 * Builds the tower event's missions from the master rows and lays the prepare answer's progress
 * over them, so the rows must be in the list before the apply methods search it. Entries that
 * match no mission are logged and passed over. UpdateCurrentMission then picks the mission to
 * play, and SetClearInfo records the outcome and keeps the answer for PopResponse.
 */
#include "player/missions/EventTowerMissions.h"

#include <algorithm>
#include <string>

#include "foundation/log/Debug.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::EventMissionTowerMst;
using Data::TypeMap::MasterData::EventMissionTowerMstTable;

namespace {

void warnUnmatched(const std::vector<std::int32_t>& ids, const std::string& label) {
    for (std::int32_t id : ids) {
        Debug::LogWarning("[EventTowerMissions] " + label + " = " + std::to_string(id) + " が見つからない");
    }
}

// Keeps each id once, in order of first sight, so repeated entries give a single warning.
void noteOnce(std::vector<std::int32_t>& ids, std::int32_t id) {
    if (std::ranges::find(ids, id) == ids.end()) {
        ids.push_back(id);
    }
}

}  // namespace

void EventTowerMissions::CreateMissionList(const Prepare& response) {
    // Emptied in place, so clones sharing this list object see it too; with no event held the list
    // stays empty.
    eventMissionList->clear();
    if (!response.getHoldingEventTower) {
        return;
    }
    const auto& holding = *response.getHoldingEventTower;
    towerMst = Core::Manager::MasterDBManager::Instance().Get<EventMissionTowerMstTable>().GetData(
        [eventId = holding.eventId](const EventMissionTowerMst& row) { return row.eventId == eventId; });
    for (const EventMissionTowerMst* row : towerMst) {
        // A row that does not read is skipped, so positions in the list may differ from those in
        // towerMst.
        if (auto mission = EventTowerMission::FromMst(*row)) {
            eventMissionList->push_back(std::move(mission));
        }
    }
    applyUserMissions(holding.userMissionList);
    applyHardModeMissions(holding.hardModeMissionList);
    // The event-wide total goes on the first mission only, and front() needs a list that is not
    // empty.
    if (holding.totalEventPoint != 0 && !eventMissionList->empty()) {
        eventMissionList->front()->SetTotalEventPoint(holding.totalEventPoint);
    }
}

void EventTowerMissions::applyUserMissions(const std::vector<Prepare::UserMission>& entries) {
    std::vector<std::int32_t> unmatched;
    for (const auto& entry : entries) {
        const auto mission = std::ranges::find_if(
            *eventMissionList, [&entry](const auto& candidate) { return candidate->MissionId == entry.missionId; });
        if (mission == eventMissionList->end()) {
            noteOnce(unmatched, entry.missionId);
        } else {
            (*mission)->SetProgressFromAction(entry);
        }
    }
    warnUnmatched(unmatched, "missionId");
}

void EventTowerMissions::applyHardModeMissions(const std::vector<Prepare::HardModeMission>& entries) {
    std::vector<std::int32_t> unmatched;
    for (const auto& entry : entries) {
        // The entry names the plain area, so 3 looks for 103. The first mission found in that area
        // takes the data; a miss is logged with the plain 3.
        const std::int32_t hardArea = entry.areaId + HARD_MODE_BASE_NUM;
        const auto mission = std::ranges::find_if(
            *eventMissionList, [hardArea](const auto& candidate) { return candidate->AreaId == hardArea; });
        if (mission == eventMissionList->end()) {
            noteOnce(unmatched, entry.areaId);
        } else {
            (*mission)->SetHardModeMission(entry);
        }
    }
    warnUnmatched(unmatched, "areaId");
}

void EventTowerMissions::UpdateCurrentMission(std::int32_t missionId, std::int32_t areaId, bool isHard) {
    const std::int32_t area = isHard ? areaId + HARD_MODE_BASE_NUM : areaId;
    // Mission and area must both match: mission 5 of hard area 2 is sought as 5 in area 102.
    CurrentIndex = indexOf(
        [missionId, area](const auto& mission) { return mission->MissionId == missionId && mission->AreaId == area; });
}

void EventTowerMissions::SetClearInfo(const EventData::Tower& response) {
    IsClear = response.stage.isClear();
    MissionCount = response.stage.missionProgress;
    lastRes = response;
}

std::shared_ptr<EventTowerMissions> EventTowerMissions::Clone() const {
    auto copy = std::make_shared<EventTowerMissions>();
    // The area, hard flag, icons and kept answer start at their defaults in the copy.
    copyStateTo(*copy);
    return copy;
}

}  // namespace Brevant::App::ClientData
