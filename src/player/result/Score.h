#pragma once

#include <cstdint>

#include "player/result/Reply.h"

namespace Brevant::App::GameResult {

// The score of one play as the result pages show it.
class Score {
public:
    // The total wraps modulo 2^64, as the unsigned score does on the board.
    Score(std::uint64_t score, std::uint64_t itemBonus, std::int32_t gold, std::uint64_t highScore,
          const Reply& reply);

    bool IsHighScore() const { return ValueTotal > HighScore; }

    std::uint64_t ItemBonus = 0;
    std::uint64_t ValueTotal = 0;
    std::int32_t Gold = 0;
    std::uint64_t HighScore = 0;
    std::int32_t MissionEffectValue = 0;
};

}  // namespace Brevant::App::GameResult
