/*
 * Caps the growing delay first and shortens it afterwards, so the result never exceeds the cap.
 */
#include "network/api/DelayCalculator.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Solvane::Http::Util {

double DelayCalculator::ExponentialDelay(int failedAttempts, double maxDelayInSeconds) {
    // With 3 failures and a cap of 60, (8 - 1) / 2 gives 3.5; 0 failures give 0.
    const double delay = std::min(maxDelayInSeconds, (std::pow(2.0, failedAttempts) - 1.0) / 2.0);
    std::mt19937 generator(std::random_device{}());
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    // As r stays below 1, a delay of 3.5 ends between 3.15 and 3.5.
    return delay - delay * 0.1 * r;
}

}  // namespace Solvane::Http::Util
