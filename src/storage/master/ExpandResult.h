#pragma once

#include <cstdint>

namespace Brevant::Core::Manager {

// The counters of one expansion pass: how many tables it takes, how many have ended and how many of
// those were read.
struct ExpandResult {
    std::int32_t Total = 0;
    std::int32_t FinishCount = 0;
    std::int32_t successCount = 0;

    bool IsFinished() const { return Total == FinishCount; }
    bool IsCompleted() const { return IsFinished() && Total == successCount; }

    void Reset(std::int32_t total) {
        Total = total;
        FinishCount = 0;
        successCount = 0;
    }
    void OnExpanded(bool success) {
        ++FinishCount;
        successCount += success ? 1 : 0;
    }
};

}  // namespace Brevant::Core::Manager
