#pragma once

#include <string>

#include "network/api/IDorroConfig.h"

namespace Solvane::Http {

// The library's defaults: poll every second for at most 5 seconds, no automatic retry, delays capped
// at 30 seconds.
class DorroDefaultConfig : public IDorroConfig {
public:
    explicit DorroDefaultConfig(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

    double GetPollingInterval() const override { return 1.0; }
    std::int32_t GetPollingTimeout() const override { return 5; }
    std::int32_t GetMaxRetryCount() const override { return 0; }
    double GetMaxRetryDelay() const override { return 30.0; }
    std::string GetBaseURL() const override { return baseUrl_; }

private:
    std::string baseUrl_;
};

}  // namespace Solvane::Http
