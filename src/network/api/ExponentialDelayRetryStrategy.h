#pragma once

#include <cstdint>
#include <functional>

#include "network/api/IRetryStrategy.h"

namespace Solvane::Http::Util {

// Grants maxAttempts - 1 automatic tries over the whole life of a call, each after an exponential delay
// (DelayCalculator) waited on the main thread's routine runner. Nothing resets the count, so polls and
// resends from the error queue use it up too.
class ExponentialDelayRetryStrategy : public IRetryStrategy {
public:
    ExponentialDelayRetryStrategy(std::int32_t maxAttempts, double maxDelayInSeconds)
        : maxAttempts_(maxAttempts), maxDelayInSeconds_(maxDelayInSeconds) {}

    // Counts the failure; when a try is left, runs goAhead after the delay (in game time) and answers
    // true at once. Main thread only.
    bool MakeChance(std::function<void()> goAhead) override;
    void Reset() override { attempts_ = 0; }
    std::int32_t Attempts() const override { return attempts_; }

private:
    std::int32_t attempts_ = 0;
    std::int32_t maxAttempts_;
    double maxDelayInSeconds_;
};

}  // namespace Solvane::Http::Util
