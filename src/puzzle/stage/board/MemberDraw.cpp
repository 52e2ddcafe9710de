/*
 * Draws one member id from those in use, or none when the bomb lottery hits. Each pass rolls the
 * lottery first, then picks by the leader's raised share or evenly, and starts over if the pick is
 * excluded. The list in use must hold at least one id. The rolls come from a shared generator, so
 * extra passes move its sequence on.
 */
#include "puzzle/stage/board/MemberDraw.h"

#include <algorithm>

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace Brevant::Scenes::Puzzle {

namespace {

bool contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int32_t drawIndex(const std::vector<int32_t>& inUse) {
    return XORShiftRandom::GetRandom(0, static_cast<int32_t>(inUse.size()));
}

bool everyMemberExcluded(const std::vector<int32_t>& inUse, const std::vector<int32_t>& excluded) {
    return std::all_of(inUse.begin(), inUse.end(), [&](int32_t id) { return contains(excluded, id); });
}

// The leader by its raised share, else another member; none when the leader is all there is but
// loses the share draw, which then gives the leader after all.
int32_t leaderRuleCandidate(const std::vector<int32_t>& inUse, int32_t leaderId) {
    const float n = static_cast<float>(inUse.size());
    // With four members and a rate of 0.5 this is (0.25 + 0.125) * 100 = 37.5, cut to 37, so rolls
    // of 0 to 36 pick the leader.
    const auto share = static_cast<int32_t>((1.0f / n + (1.0f / n) * AppData::LeaderUpRate()) * 100.0f);
    if (XORShiftRandom::GetRandom(0, 100) < share) {
        return leaderId;
    }
    // Without this check the loop below would never end for a list holding nothing but the leader.
    if (std::all_of(inUse.begin(), inUse.end(), [&](int32_t id) { return id == leaderId; })) {
        return leaderId;
    }
    for (;;) {
        const int32_t id = inUse[static_cast<size_t>(drawIndex(inUse))];
        if (id != leaderId) {
            return id;
        }
    }
}

}  // namespace

std::optional<int32_t> MemberDraw::GetRandomEnableMember(const std::vector<int32_t>& inUse,
                                                         int32_t leaderId) {
    const std::vector<int32_t>& invalid = AppData::InvalidMemberId();
    // Exclusion is dropped when it would rule out everyone, as the loop could then find no member
    // to return.
    const bool excluding = !invalid.empty() && !everyMemberExcluded(inUse, invalid);
    for (;;) {
        const float lottery = AppData::BombLotteryRate();
        if (lottery > 0.0f && XORShiftRandom::GetRandom(0, 100) < static_cast<int32_t>(lottery * 100.0f)) {
            return std::nullopt;
        }
        int32_t candidate = 0;
        if (AppData::LeaderUpRate() > 0.0f && !contains(invalid, leaderId)) {
            candidate = leaderRuleCandidate(inUse, leaderId);
            if (candidate == leaderId) {
                // No exclusion check is needed here, since this branch is entered only when the
                // leader is not on the invalid list.
                return candidate;
            }
        } else {
            candidate = inUse[static_cast<size_t>(drawIndex(inUse))];
        }
        if (!excluding || !contains(invalid, candidate)) {
            return candidate;
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
