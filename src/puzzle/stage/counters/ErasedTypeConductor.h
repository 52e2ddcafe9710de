#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Brevant::Scenes::Puzzle {

// Pieces erased in a play, by member id, for the members on the board.
class ErasedTypeConductor {
public:
    void Init(const std::vector<int32_t>& memberIds);
    void Dispose() { counter_.clear(); }

    const std::map<int32_t, int32_t>& ErasedDictionary() const { return counter_; }
    // An id without an entry is ignored.
    void AddCounter(int32_t memberId, int32_t value);
    // 0, with a log line, for an id without an entry.
    int32_t GetCounterValue(int32_t memberId) const;

private:
    std::map<int32_t, int32_t> counter_;
};

}  // namespace Brevant::Scenes::Puzzle
