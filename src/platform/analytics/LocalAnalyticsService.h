#pragma once

#include <string>
#include <vector>

#include "platform/analytics/IAnalyticsService.h"

namespace Platform {

// The local stand-in of the analytics service: it reports nothing and keeps, in order, the settings of
// every tracker start, every screen view and how often the tracker was released.
class LocalAnalyticsService : public IAnalyticsService {
public:
    void StartTracker(const AnalyticsSettings& settings) override { starts_.push_back(settings); }
    void LogScreen(const std::string& screenName) override { screens_.push_back(screenName); }
    void Dispose() override { ++disposeCount_; }

    const std::vector<AnalyticsSettings>& Starts() const { return starts_; }
    const std::vector<std::string>& Screens() const { return screens_; }
    int DisposeCount() const { return disposeCount_; }

private:
    std::vector<AnalyticsSettings> starts_;
    std::vector<std::string> screens_;
    int disposeCount_ = 0;
};

}  // namespace Platform
