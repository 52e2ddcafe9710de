/*
 * Works out the score-up bonus, alone or added to the score.
 */
#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace Brevant::Scenes::Puzzle {

namespace {
constexpr uint64_t kScoreUpPercent = 10;
}

uint64_t PuzzleDefine::CalcScore(uint64_t pureScore, bool useScorePlus, CalcMode mode) {
    // 125 gives 1250 / 100 = 12, so Sum returns 137 and Diff 12; 9 gives no bonus.
    const uint64_t bonus = useScorePlus ? pureScore * kScoreUpPercent / 100 : 0;
    return mode == CalcMode::Sum ? pureScore + bonus : bonus;
}

}  // namespace Brevant::Scenes::Puzzle
