#pragma once

#include <cstdint>
#include <string>

namespace Platform {

enum class AnalyticsLogLevel : std::int32_t { Error = 0, Warning = 1, Info = 2, Verbose = 3 };

// What the web-analytics tracker starts with: the property to report to on each platform, who the app
// is, and how it reports.
struct AnalyticsSettings {
    std::string androidTrackingCode;
    std::string iosTrackingCode;
    std::string otherTrackingCode;
    std::string productName;
    std::string bundleIdentifier;
    std::string bundleVersion;
    std::int32_t dispatchPeriod = 0;
    std::int32_t sampleFrequency = 0;
    AnalyticsLogLevel logLevel = AnalyticsLogLevel::Error;
    bool anonymizeIP = false;
    bool uncaughtExceptionReporting = false;
    bool sendLaunchEvent = false;
    bool dryRun = false;
    std::int32_t sessionTimeout = 0;

    bool operator==(const AnalyticsSettings&) const = default;
};

}  // namespace Platform
