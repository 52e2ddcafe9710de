#pragma once

#include <cstdint>
#include <string>

namespace Brevant::App::ClientData {

// How far a member's level has come: its cap, the experience of the next level and what breaking the
// cap costs, for the level and experience it was made with.
class GrowthInfo {
public:
    enum class State : std::int32_t { None = 0, Limit = 1, Max = 2 };

    GrowthInfo(std::int32_t level, std::int32_t exp) : Level(level), Exp(exp) {}

    State GrowthState();
    std::int32_t LimitLevel();
    // 0 when the next level has no row.
    std::int32_t NextExp();
    // 1 once the level cannot rise by experience alone; never a division by a zero experience.
    float Ratio();
    std::int32_t Percent();
    static std::int32_t MaxLevel();
    // 0 at the highest level or when no row of the cap's level exists.
    std::uint64_t GetBreakLimitCost();
    // What the member panel says of the experience still to go, by the state.
    std::string GetMessage();

    const std::int32_t Level;
    const std::int32_t Exp;

private:
    std::int32_t limitLevel = -1;
    std::int32_t nextExp = -1;
};

}  // namespace Brevant::App::ClientData
