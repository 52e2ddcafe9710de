#pragma once

#include <cstdint>

namespace Brevant::App::GameResult {

// A score revealed digit by digit; the pages show only its final value.
class RandomScore {
public:
    RandomScore(std::uint64_t score, float secondsPerDigit, std::int32_t revealSteps)
        : score(score), secondsPerDigit(secondsPerDigit), revealSteps(revealSteps) {}

    std::uint64_t Score() const { return score; }
    float SecondsPerDigit() const { return secondsPerDigit; }
    std::int32_t RevealSteps() const { return revealSteps; }

private:
    std::uint64_t score;
    float secondsPerDigit;
    std::int32_t revealSteps;
};

}  // namespace Brevant::App::GameResult
