#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Brevant::Scenes::Puzzle {

// How often each chain size was erased in a play, as the end request reports it: each size in the
// order it first occurred.
class ChainConductor {
public:
    // (chain size, how often), in the order the sizes first occurred.
    using Table = std::vector<std::pair<int32_t, int32_t>>;

    // The mission's lower chain limit is handed in but not used.
    void Init(int64_t lower);
    void Dispose() { chainDict_.clear(); }

    const Table& Values() const { return chainDict_; }
    // Recorded one size higher while the bomb-up item lowers the bomb threshold.
    void AddChainCount(int32_t chainLevel);
    // 0 when nothing was recorded.
    int32_t GetMaxChain() const;

private:
    Table chainDict_;
};

}  // namespace Brevant::Scenes::Puzzle
