/*
 * Supplies fixed attribution settings; a subclass can override single values and inherit the rest.
 */
#pragma once

#include "foundation/config/ISolvaneAdjustConfig.h"

namespace Solvane::Adjust {

// The library's defaults: no token and no app secret, the sandbox, informative logging.
class SolvaneAdjustDefaultConfig : public ISolvaneAdjustConfig {
public:
    // Empty text stands for no token, since this return type, unlike that of the secret parts, has
    // no separate state for a missing value.
    std::string GetAppToken() override { return ""; }
    Platform::AttributionLogLevel GetAdjustLogLevel() override { return Platform::AttributionLogLevel::Info; }
    Platform::AttributionEnvironment GetAdjustEnvironment() override {
        return Platform::AttributionEnvironment::Sandbox;
    }
    bool GetStartManually() override { return true; }
    bool GetEventBuffering() override { return false; }
    bool GetSendInBackground() override { return false; }
    bool GetLaunchDeferredDeeplink() override { return true; }
    // nullopt marks a secret part as absent, which keeps it distinct from a real value of 0.
    std::optional<std::int64_t> GetInfo1() override { return std::nullopt; }
    std::optional<std::int64_t> GetInfo2() override { return std::nullopt; }
    std::optional<std::int64_t> GetInfo3() override { return std::nullopt; }
    std::optional<std::int64_t> GetInfo4() override { return std::nullopt; }
    std::optional<std::int64_t> GetSecretId() override { return std::nullopt; }
};

}  // namespace Solvane::Adjust
