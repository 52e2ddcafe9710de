#pragma once

#include <cstdint>

#include "puzzle/stage/ScenePuzzleModel.h"

namespace Brevant::Scenes::Puzzle {

// Whether a play whose time ran out is offered its encore, and by which offer: the player's own encore
// and the options' forced one come first; then by mode, a score attack's score against the week's high
// score, or the current mission's norm with the stage's costume bonus or the tower event's member
// boosts.
class PuzzleEncoreRule {
public:
    using Pattern = ScenePuzzleModel::EDispPattern;

    static Pattern Of(const ScenePuzzleModel& play);
    // A score attack's offer: the score reaches 70% of the week's high score, the score item counted.
    static Pattern ScoreAttack(bool useScoreItem, uint64_t weeklyHighScore, uint64_t score);

private:
    static int32_t costumeBonus(const ScenePuzzleModel& play);
    static int32_t towerBoostBonus(const ScenePuzzleModel& play);
    static Pattern mission(bool scoreItem, int32_t bonus);
};

}  // namespace Brevant::Scenes::Puzzle
