/*
 * Works out the totals of a play once, at construction, so that IsHighScore compares the score
 * with its item bonus included.
 */
#include "player/result/Score.h"

namespace Brevant::App::GameResult {

Score::Score(std::uint64_t score, std::uint64_t itemBonus, std::int32_t gold, std::uint64_t highScore,
             const Reply& reply)
    : ItemBonus(itemBonus), ValueTotal(score + itemBonus), Gold(gold), HighScore(highScore) {
    // Replies of another kind leave MissionEffectValue at 0.
    if (const auto* mission = std::get_if<Data::TypeMap::GameResult::Parameter::Mission>(&reply)) {
        MissionEffectValue = mission->missionEffectValue;
    }
}

}  // namespace Brevant::App::GameResult
