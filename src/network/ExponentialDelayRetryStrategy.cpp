/*
 * Grants a caller a limited number of retries, running each go-ahead from a scheduled routine
 * after a computed delay.
 */
#include "network/ExponentialDelayRetryStrategy.h"

#include <utility>

#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitInstructions.h"
#include "network/DelayCalculator.h"

namespace Solvane::Http::Util {
namespace {

Engine::Routine afterDelay(float seconds, std::function<void()> action) {
    co_yield Engine::WaitForSeconds{seconds};
    if (action) {
        action();
    }
}

}  // namespace

bool ExponentialDelayRetryStrategy::MakeChance(std::function<void()> goAhead) {
    ++attempts_;
    // Counting from 0 with a maximum of 3, two calls schedule a retry and the third returns false,
    // dropping goAhead.
    if (attempts_ >= maxAttempts_) {
        return false;
    }
    const double delay = DelayCalculator::ExponentialDelay(attempts_, maxDelayInSeconds_);
    Engine::RoutineScheduler::Start(nullptr, afterDelay(static_cast<float>(delay), std::move(goAhead)));
    return true;
}

}  // namespace Solvane::Http::Util
