#pragma once

namespace Solvane::Http::Util {

class DelayCalculator {
public:
    // Seconds to wait after failedAttempts failures: d = min(maxDelayInSeconds, (2^n - 1) / 2), less a
    // random tenth of d at most, so that many clients do not retry in step.
    static double ExponentialDelay(int failedAttempts, double maxDelayInSeconds);
};

}  // namespace Solvane::Http::Util
