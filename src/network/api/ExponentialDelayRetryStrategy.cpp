/*
 * Grants delayed retries until the attempts run out.
 */
#include "network/api/ExponentialDelayRetryStrategy.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/api/DelayCalculator.h"

namespace Solvane::Http::Util {

bool ExponentialDelayRetryStrategy::MakeChance(std::function<void()> goAhead) {
    ++attempts_;
    // The count rises before the test: from 0 with maxAttempts_ 3, two calls schedule goAhead and
    // the third returns false without running it.
    if (attempts_ >= maxAttempts_) {
        return false;
    }
    const double delay = DelayCalculator::ExponentialDelay(attempts_, maxDelayInSeconds_);
    Common::SolvaneCoroutine::Process(Engine::WaitForSeconds{static_cast<float>(delay)}, std::move(goAhead));
    return true;
}

}  // namespace Solvane::Http::Util
