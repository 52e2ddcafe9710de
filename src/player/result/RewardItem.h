#pragma once

#include <cstdint>

namespace Brevant::App::GameResult {

// One reward slot of the items-and-score page. The rows carry no item: only a count, drawn once.
class RewardItem {
public:
    static constexpr std::int32_t MinCount = 50;
    static constexpr std::int32_t MaxCount = 299;

    explicit RewardItem(bool isHelperReward);

    std::int32_t Count = 0;
    bool IsHelperReward = false;
};

}  // namespace Brevant::App::GameResult
