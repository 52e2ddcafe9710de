#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// Lifts every piece of the `num` + 1 most numerous members and drops each member's pieces in a column
// of its own, upside down, cut loose from their groups. The columns hold five ranks; a larger `num`
// uses those five.
class SkillReCollect : public SkillExecutor {
public:
    // The column of each rank, the spread around it, and the reference heights of the drop.
    static constexpr std::array<float, 5> RePosition{0.0f, -300.0f, 300.0f, -150.0f, 150.0f};
    static constexpr int32_t XRandRange = 75;
    static constexpr std::array<float, 2> YRepositionBase{700.0f, 1250.0f};
    // The pause after a rank's drop.
    static constexpr float RankStep = 0.05f;

private:
    Engine::Routine skillExecution() override;
    std::vector<BlockItem*> rank(int32_t index) const;
    static void drop(BlockItem& piece, int32_t rankIndex);
};

}  // namespace Brevant::Scenes::Puzzle
