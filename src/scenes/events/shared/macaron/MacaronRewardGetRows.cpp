/*
 * Walks a play's result once and collects the popups' rows for the missions it cleared. Each
 * cleared mission is matched to its normal reward, whose id leads to a reward line with the item,
 * card and amount. A fifth mission also looks up an extra reward by group number, using the same
 * grouping as the mission data builder.
 */
#include "scenes/events/shared/macaron/MacaronRewardGetRows.h"

#include <algorithm>

#include "foundation/log/Debug.h"
#include "scenes/events/shared/macaron/MacaronMissionDataBuilder.h"

namespace Brevant::Scenes::Events::Macaron {
namespace {

using Reward = MacaronRewardGetRows::Missions::Prepare::Reward;

// The pointer refers into the caller's list, so it is good only while that list is alive and
// unchanged.
const Reward* rewardGetNormalRewardOf(const std::vector<Reward>& normal, std::int32_t missionId) {
    const auto found = std::find_if(normal.begin(), normal.end(),
                                    [missionId](const Reward& reward) { return reward.missionId == missionId; });
    return found == normal.end() ? nullptr : &*found;
}

const MacaronRewardLines::Line* rewardGetLineOf(const MacaronRewardLines& lines, std::int32_t rewardMstId) {
    const auto* line = lines.FirstLine(rewardMstId);
    if (!line) {
        Debug::LogWarning("MacaronRewardGetRows: no reward line " + std::to_string(rewardMstId));
    }
    return line;
}

void rewardGetAddExtra(MacaronRewardGetRows& rows, const std::vector<Reward>& extra, std::int32_t missionId,
                const MacaronRewardLines& lines) {
    const std::int32_t group = MacaronMissionDataBuilder::GroupOf(missionId);
    // Entries are matched by position: mission 10 is group 1 and needs at least two entries.
    // Unlike in the mission data builder, a group past the end is dropped, not moved to the last
    // entry.
    if (group >= static_cast<std::int32_t>(extra.size())) {
        Debug::LogWarning("MacaronRewardGetRows: no extra reward for mission " + std::to_string(missionId));
        return;
    }
    if (const auto* line = rewardGetLineOf(lines, extra[static_cast<std::size_t>(group)].rewardMstId)) {
        rows.extras.push_back({line->itemMstId, line->cardMstId, line->num, lines.NameOf(*line)});
    }
}

}  // namespace

bool MacaronRewardGetRows::AnyCleared(const Result& result) {
    return std::any_of(result.eventResult.begin(), result.eventResult.end(),
                       [](const auto& entry) { return entry.isClear; });
}

MacaronRewardGetRows MacaronRewardGetRows::Build(const Result& result,
                                                 const Missions::Prepare::MacaronRewardList& list,
                                                 const MacaronRewardLines& lines) {
    MacaronRewardGetRows rows;
    for (const auto& entry : result.eventResult) {
        if (!entry.isClear) {
            continue;
        }
        const Reward* normal = rewardGetNormalRewardOf(list.normalReward, entry.missionId);
        if (!normal) {
            Debug::LogWarning("MacaronRewardGetRows: no reward for mission " + std::to_string(entry.missionId));
            continue;
        }
        if (const auto* line = rewardGetLineOf(lines, normal->rewardMstId)) {
            rows.rewards.push_back(
                {line->itemMstId, line->cardMstId, line->num, lines.NameOf(*line), normal->missionId});
        }
        // This stands outside the line check above, so mission 5 still gives its extra reward when
        // its normal reward has no line.
        if (normal->missionId > 0 && normal->missionId % MacaronMissionDataBuilder::ExtraMissionMaxNum == 0) {
            rewardGetAddExtra(rows, list.extraReward, normal->missionId, lines);
        }
    }
    return rows;
}

}  // namespace Brevant::Scenes::Events::Macaron
