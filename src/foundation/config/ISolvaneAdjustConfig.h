#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/attribution/AttributionRecords.h"

namespace Solvane::Adjust {

// The attribution service's settings. The token and the app secret (secret id and the four infos) are
// secrets of the build.
class ISolvaneAdjustConfig {
public:
    virtual ~ISolvaneAdjustConfig() = default;

    virtual std::string GetAppToken() = 0;
    virtual Platform::AttributionLogLevel GetAdjustLogLevel() = 0;
    virtual Platform::AttributionEnvironment GetAdjustEnvironment() = 0;
    virtual bool GetStartManually() = 0;
    virtual bool GetEventBuffering() = 0;
    virtual bool GetSendInBackground() = 0;
    virtual bool GetLaunchDeferredDeeplink() = 0;
    virtual std::optional<std::int64_t> GetInfo1() = 0;
    virtual std::optional<std::int64_t> GetInfo2() = 0;
    virtual std::optional<std::int64_t> GetInfo3() = 0;
    virtual std::optional<std::int64_t> GetInfo4() = 0;
    virtual std::optional<std::int64_t> GetSecretId() = 0;
};

}  // namespace Solvane::Adjust
