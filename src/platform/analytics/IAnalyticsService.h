#pragma once

#include <string>

#include "platform/analytics/AnalyticsSettings.h"

namespace Platform {

// The outside web-analytics service behind the tracker component.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void StartTracker(const AnalyticsSettings& settings) = 0;
    virtual void LogScreen(const std::string& screenName) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Platform
