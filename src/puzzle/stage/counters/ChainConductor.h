#pragma once

#include <cstdint>
#include <map>

namespace Brevant::Scenes::Puzzle {

// How often each chain size was erased in a play, as the end request reports it.
class ChainConductor {
public:
    // The mission's lower chain limit is handed in but not used.
    void Init(int64_t lower);
    void Dispose() { chainDict_.clear(); }

    const std::map<int32_t, int32_t>& Values() const { return chainDict_; }
    // Recorded one size higher while the bomb-up item lowers the bomb threshold.
    void AddChainCount(int32_t chainLevel);
    // 0 when nothing was recorded.
    int32_t GetMaxChain() const;

private:
    std::map<int32_t, int32_t> chainDict_;
};

}  // namespace Brevant::Scenes::Puzzle
