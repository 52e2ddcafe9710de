#pragma once

#include <cstdint>
#include <string>

namespace Solvane::Http {

// Polling, retry and address settings of the API client, resolved from the service locator at each use.
class IDorroConfig {
public:
    virtual ~IDorroConfig() = default;
    virtual double GetPollingInterval() const = 0;       // seconds
    virtual std::int32_t GetPollingTimeout() const = 0;  // whole seconds
    virtual std::int32_t GetMaxRetryCount() const = 0;
    virtual double GetMaxRetryDelay() const = 0;  // seconds
    virtual std::string GetBaseURL() const = 0;
};

}  // namespace Solvane::Http
