/*
 * Reads four balance tables from one folder into typed rows and answers look-ups on them. Each
 * reader gives TuningTable the exact column names, then converts the fields row by row. Load
 * builds the folder path and LoadFrom does the reading, so a bad value in the last file still
 * throws before the caller gets a table. The look-ups work on row positions, so the order of rows
 * in the files matters.
 */
#include "puzzle/stage/tuning/PuzzleParameter.h"

#include <algorithm>
#include <string>

#include "engine/device/ApplicationFolders.h"
#include "puzzle/stage/tuning/TuningTable.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using VoiceCuePreset = Define::SoundDefine::VoiceCuePreset;

// Header names, column numbers and struct fields share one order, so a new column has to go into
// all three at the same place. A file with just a header gives an empty list.
std::vector<BlockMngBase::stChainScore> readChainScores(const std::filesystem::path& folder) {
    const TuningTable table = TuningTable::Read(folder / "ChainPrams.csv",
                                                {"chain", "chainScore", "coins", "feverBonus", "skillBonus"});
    std::vector<BlockMngBase::stChainScore> rows;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        rows.push_back(
            {table.Int(r, 0), table.UInt64(r, 1), table.Int(r, 2), table.Int(r, 3), table.Int(r, 4)});
    }
    return rows;
}

std::vector<BlockMngBase::stBombRate> readBombRates(const std::filesystem::path& folder) {
    const TuningTable table =
        TuningTable::Read(folder / "BombParams.csv", {"normal", "coin", "time", "score"});
    std::vector<BlockMngBase::stBombRate> rows;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        rows.push_back({table.Int(r, 0), table.Int(r, 1), table.Int(r, 2), table.Int(r, 3)});
    }
    return rows;
}

std::vector<BlockMngBase::stBombEffect> readBombEffects(const std::filesystem::path& folder) {
    const TuningTable table = TuningTable::Read(folder / "BombEfxParams.csv", {"time", "coin", "score"});
    std::vector<BlockMngBase::stBombEffect> rows;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        rows.push_back({table.Float(r, 0), table.Int(r, 1), table.Float(r, 2)});
    }
    return rows;
}

std::vector<BlockMngBase::stChainLevel> readChainLevels(const std::filesystem::path& folder) {
    const TuningTable table =
        TuningTable::Read(folder / "ChainLevelParams.csv", {"level", "chain", "scoreSize", "chainSize"});
    std::vector<BlockMngBase::stChainLevel> rows;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        rows.push_back({table.Int(r, 0), table.Int(r, 1), table.Int(r, 2), table.Int(r, 3)});
    }
    return rows;
}

}  // namespace

std::shared_ptr<const PuzzleParameter> PuzzleParameter::Load(std::string_view name) {
    return LoadFrom(std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "puzzle" /
                    std::string(name));
}

std::shared_ptr<const PuzzleParameter> PuzzleParameter::LoadFrom(const std::filesystem::path& folder) {
    auto table = std::make_shared<PuzzleParameter>();
    table->ChainPrams = readChainScores(folder);
    table->BombParams = readBombRates(folder);
    table->BombEfxParams = readBombEffects(folder);
    table->ChainLevelParams = readChainLevels(folder);
    return table;
}

BlockMngBase::stChainScore PuzzleParameter::ChainScore(int32_t erased) const {
    if (ChainPrams.empty() || erased <= 0) {
        return {};
    }
    // The count itself is the index, so row 0 is reached only when it is the sole row. With 5
    // rows, 3 pieces give row 3 and 9 pieces give row 4.
    return ChainPrams[std::min(static_cast<size_t>(erased), ChainPrams.size() - 1)];
}

int32_t PuzzleParameter::GetChainLevel(int32_t chain) const {
    int32_t level = -1;
    // Rows past the sixth are ignored, which keeps the level at 5 or below, the highest the cue
    // switch tells apart.
    const auto rows = static_cast<int32_t>(std::min<size_t>(ChainLevelParams.size(), 6));
    for (int32_t k = 0; k < rows; ++k) {
        // No early exit: the last matching row wins, so the rows need rising chains. With chains
        // 3, 5 and 8, a chain of 6 gives level 1. The result is the row's position, not its level
        // column.
        if (ChainLevelParams[static_cast<size_t>(k)].chain <= chain) {
            level = k;
        }
    }
    return level;
}

Define::SoundDefine::VoiceCuePreset PuzzleParameter::GetChainLevelCueNamePreset(int32_t chain) const {
    switch (GetChainLevel(chain)) {
        case 2:
            return VoiceCuePreset::CvChainB;
        case 3:
            return VoiceCuePreset::CvChainC;
        case 4:
            return VoiceCuePreset::CvChainD;
        case 5:
            return VoiceCuePreset::CvChainE;
        // Levels 0 and 1 share this cue with -1, a chain below every row.
        default:
            return VoiceCuePreset::CvChainA;
    }
}

}  // namespace Brevant::Scenes::Puzzle
