#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Brevant::Scenes::Puzzle {

// Which member a new piece shows, drawn from the play's generator in a fixed order, so that a play's
// pieces follow from its seed: a bomb in place of a piece while the bomb lottery runs, the leader by
// its raised share while that runs, and members an erase skill names drawn again.
class MemberDraw {
public:
    // The id of the drawn member among those in use, none for a bomb. The draw always ends: when every
    // member in use is excluded the exclusion is ignored, and when no member but the leader is in use
    // the leader rule gives the leader.
    static std::optional<int32_t> GetRandomEnableMember(const std::vector<int32_t>& inUse, int32_t leaderId);
};

}  // namespace Brevant::Scenes::Puzzle
