/*
 * Turns the live mission set, and a play's result when there is one, into the rows and extra
 * rewards the page draws. Result rows are tried first; when none come out, the current mission
 * supplies a single row. Both paths share the row builder and the arithmetic that cuts mission
 * numbers, counted from 1, into groups of five, and that group number indexes the extra reward
 * list. Nothing is stored between calls.
 */
#include "scenes/events/shared/macaron/MacaronMissionDataBuilder.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::Events::Macaron {
namespace {

using App::ClientData::EventMacaronMission;
using Reward = App::ClientData::EventMacaronMissions::Prepare::Reward;

// Fills the parts that come from the mission itself; progress and the cleared mark are left to the
// caller, since they differ between a played row and a current one.
MacaronMissionData builderRowOf(const EventMacaronMission& mission) {
    MacaronMissionData row;
    row.MissionNo = mission.MissionId;
    row.ProgressMax = mission.NecessaryCount;
    row.Description = MacaronMissionDataBuilder::GoalText(mission.Comment, mission.NecessaryCount);
    row.RewardItemId = mission.ItemMstId;
    row.RewardCardId = mission.CardMstId;
    row.RewardItemNum = mission.ItemCount;
    return row;
}

std::shared_ptr<EventMacaronMission> builderMissionById(const MacaronMissionDataBuilder::Missions& set,
                                                 std::int32_t missionId) {
    const auto& list = set.EventMissionList();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [missionId](const auto& mission) { return mission->MissionId == missionId; });
    return found == list.end() ? nullptr : *found;
}

// The extra reward entry of a group, the last one when the group lies past the list; -1 without any.
std::int32_t builderExtraIndexOf(const std::vector<Reward>& extra, std::int32_t group) {
    if (extra.empty()) {
        Debug::LogWarning("MacaronMissionDataBuilder: the event lists no extra reward");
        return -1;
    }
    // Group 3 with two entries gives index 1. Callers pass a GroupOf result, which is never
    // negative, so -1 comes only from an empty list.
    return std::min(group, static_cast<std::int32_t>(extra.size()) - 1);
}

void builderAddExtraReward(MacaronSpMissionData& sp, const Reward& entry, const MacaronRewardLines& lines) {
    const auto* line = lines.FirstLine(entry.rewardMstId);
    if (!line) {
        Debug::LogWarning("MacaronMissionDataBuilder: no reward line for the extra reward " +
                          std::to_string(entry.rewardMstId));
        return;
    }
    sp.listRewardItemId.push_back({line->itemMstId, line->cardMstId});
}

std::vector<MacaronMissionData> builderResultRows(const MacaronMissionDataBuilder::Missions& live,
                                           const MacaronMissionDataBuilder::Result& result) {
    std::vector<MacaronMissionData> rows;
    for (const auto& entry : result.eventResult) {
        const auto mission = builderMissionById(live, entry.missionId);
        if (!mission) {
            Debug::LogWarning("MacaronMissionDataBuilder: the result names the unknown mission " +
                              std::to_string(entry.missionId));
            continue;
        }
        // Goal and rewards come from the live set, while the counts before and after come from the
        // result.
        MacaronMissionData row = builderRowOf(*mission);
        row.ProgressBefore = entry.macaron.before;
        row.ProgressAfter = entry.macaron.after;
        row.isClear = entry.isClear;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::int32_t MacaronMissionDataBuilder::GroupStep(std::int32_t missionNo) {
    // Missions 5 and 6 give steps 4 and 0: taking 1 off first keeps a fifth mission at the end of
    // its own group.
    return missionNo < 1 ? 0 : (missionNo - 1) % ExtraMissionMaxNum;
}

std::int32_t MacaronMissionDataBuilder::GroupOf(std::int32_t missionNo) {
    // Missions 1 to 5 give group 0 and mission 6 gives group 1.
    return missionNo < 1 ? 0 : (missionNo - 1) / ExtraMissionMaxNum;
}

std::string MacaronMissionDataBuilder::GoalText(const std::string& comment, std::int32_t necessaryCount) {
    try {
        return Solvane::CompositeFormat::Format(comment, necessaryCount);
    } catch (const std::invalid_argument& error) {
        Debug::LogWarning(std::string("MacaronMissionDataBuilder: a goal text that is no format: ") + error.what());
        return comment;
    }
}

ClassMacaronData MacaronMissionDataBuilder::Build(const Missions& live, const std::optional<Result>& result,
                                                  const MacaronRewardLines& lines) {
    ClassMacaronData data;
    const auto& extra = live.RewardList().extraReward;
    if (result) {
        data.MissionList = builderResultRows(live, *result);
    }
    // Tests the built rows, not the result, because a result with only unknown missions also
    // leaves them empty.
    if (!data.MissionList.empty()) {
        const MacaronMissionData& first = data.MissionList.front();
        data.SpMission.SpBefore = GroupStep(first.MissionNo);
        data.SpMission.SpAfter = GroupStep(data.MissionList.back().MissionNo);
        std::int32_t k = builderExtraIndexOf(extra, GroupOf(first.MissionNo));
        if (k >= 0) {
            builderAddExtraReward(data.SpMission, extra[static_cast<std::size_t>(k)], lines);
            // An entry is added before its own clear mark is read, so the last one added is the
            // first uncleared entry or the end of the list. With entry 0 cleared and entry 1 not,
            // a start in group 0 adds both. The bound on k + 1 stops the walk when every entry is
            // cleared.
            while (extra[static_cast<std::size_t>(k)].isClear && k + 1 < static_cast<std::int32_t>(extra.size())) {
                ++k;
                builderAddExtraReward(data.SpMission, extra[static_cast<std::size_t>(k)], lines);
            }
        }
        return data;
    }
    const auto current = live.CurrentMision();
    if (!current) {
        Debug::LogWarning("MacaronMissionDataBuilder: no current mission to show");
        return data;
    }
    MacaronMissionData row = builderRowOf(*current);
    // With no play to count, before and after are equal.
    row.ProgressBefore = row.ProgressAfter = live.MissionCount;
    data.MissionList.push_back(std::move(row));
    data.SpMission.SpBefore = data.SpMission.SpAfter = GroupStep(current->MissionId);
    if (const std::int32_t k = builderExtraIndexOf(extra, GroupOf(current->MissionId)); k >= 0) {
        builderAddExtraReward(data.SpMission, extra[static_cast<std::size_t>(k)], lines);
    }
    return data;
}

}  // namespace Brevant::Scenes::Events::Macaron
