/*
 * Builds the macaron event's mission list from the prepare answer and the master table, then
 * tracks the current mission's count and clear flag. CreateMissionList must fill the list before
 * UpdateCurrentMission can turn a mission id into an index. After a play, SetClearInfo overwrites
 * the count and flag and keeps the answer for PopResponse.
 */
#include "player/missions/EventMacaronMissions.h"

#include <algorithm>
#include <limits>

#include "player/missions/MissionBase.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::EventMissionMacaronMst;
using Data::TypeMap::MasterData::EventMissionMacaronMstTable;

bool EventMacaronMissions::IsComplete() const {
    const auto mission = CurrentMision();
    // Without a current mission the answer is false.
    return mission && MissionCount >= mission->NecessaryCount;
}

bool EventMacaronMissions::IsAllClear() const {
    // An empty reward list gives true, as all_of holds on no elements.
    return std::ranges::all_of(rewardList.normalReward, [](const auto& reward) { return reward.isClear; });
}

void EventMacaronMissions::CreateMissionList(const Prepare& response) {
    // Clones hold this same list object, so they see it emptied and refilled too.
    eventMissionList->clear();
    if (!response.getHoldingEvent) {
        return;
    }
    const auto& holding = *response.getHoldingEvent;
    macaronMst = Core::Manager::MasterDBManager::Instance().Get<EventMissionMacaronMstTable>().GetData(
        [eventId = holding.eventId](const EventMissionMacaronMst& row) { return row.eventId == eventId; });
    for (const EventMissionMacaronMst* row : macaronMst) {
        eventMissionList->push_back(std::make_shared<EventMacaronMission>(*row));
    }
    const auto& current = holding.userMission;
    UpdateCurrentMission(current.isClear, current.missionId, current.actionData, current.missionNextTime);
    rewardList = holding.rewardList;
}

void EventMacaronMissions::UpdateCurrentMission(bool isClear, std::int32_t missionId,
                                                const std::string& actionTarget,
                                                Solvane::DateTime missionNextTime) {
    MissionCount = EventMacaronMission::CountIn(actionTarget);
    IsClear = isClear;
    CurrentIndex = indexOf([missionId](const auto& mission) { return mission->MissionId == missionId; });
    MissionNextTime = missionNextTime;
}

void EventMacaronMissions::SetClearInfo(const EventData::Macaron& response) {
    if (response.eventResult.empty()) {
        return;
    }
    IsClear = response.eventResult.front().isClear;
    // Replaces the count instead of adding to it; only the first result entry is used.
    MissionCount = response.eventResult.front().macaron.after;
    lastRes = response;
}

std::shared_ptr<EventMacaronMissions> EventMacaronMissions::Clone() const {
    auto copy = std::make_shared<EventMacaronMissions>();
    // The reward list, next mission time and kept answer are not carried over.
    copyStateTo(*copy);
    return copy;
}

}  // namespace Brevant::App::ClientData
