#pragma once

#include <cstdint>
#include <functional>

namespace Solvane::Http::Util {

// Decides whether a failed call gets another automatic try, and when.
class IRetryStrategy {
public:
    virtual ~IRetryStrategy() = default;
    // True when goAhead will run later; false when the tries are used up.
    virtual bool MakeChance(std::function<void()> goAhead) = 0;
    virtual void Reset() = 0;
    virtual std::int32_t Attempts() const = 0;
};

}  // namespace Solvane::Http::Util
