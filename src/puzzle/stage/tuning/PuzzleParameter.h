#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/board/BlockMngBase.h"

namespace Brevant::Scenes::Puzzle {

// The designer's balance table of the stage: chain rows by erased count, bomb kind weights by chain
// size from the bomb threshold, the bomb effects (row 0) and the chain levels. Built by the content
// builder into the application's streaming folder as one table file per list, and read whole: a row
// that does not parse fails the load with the file and the row named.
class PuzzleParameter {
public:
    static constexpr std::string_view DefaultName = "PuzzleParameter";

    std::vector<BlockMngBase::stChainScore> ChainPrams;
    std::vector<BlockMngBase::stBombRate> BombParams;
    std::vector<BlockMngBase::stBombEffect> BombEfxParams;
    std::vector<BlockMngBase::stChainLevel> ChainLevelParams;

    // The table of that name below "puzzle/" of the streaming folder; throws std::invalid_argument.
    static std::shared_ptr<const PuzzleParameter> Load(std::string_view name = DefaultName);
    static std::shared_ptr<const PuzzleParameter> LoadFrom(const std::filesystem::path& folder);

    // The row of `erased` pieces: the last row past the end, a row of zeros for no piece or no rows.
    BlockMngBase::stChainScore ChainScore(int32_t erased) const;
    // The highest level whose row's chain the group reaches, -1 below every row; a level without a
    // row is one not reached.
    int32_t GetChainLevel(int32_t chain) const;
    Define::SoundDefine::VoiceCuePreset GetChainLevelCueNamePreset(int32_t chain) const;
};

}  // namespace Brevant::Scenes::Puzzle
