/*
 * Pure interface for the tracker's codes, timing, logging and privacy choices; an implementation
 * has to answer every getter, as none has a default.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/analytics/AnalyticsSettings.h"

// The web-analytics tracker's settings.
class IGaConfig {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~IGaConfig() = default;

    virtual std::string GetAndroidTrackingCode() = 0;
    virtual std::string GetIOSTrackingCode() = 0;
    virtual std::string GetOtherTrackingCode() = 0;
    virtual std::int32_t GetDispatchPeriod() = 0;
    virtual std::int32_t GetSampleFrequency() = 0;
    virtual Platform::AnalyticsLogLevel GetLogLevel() = 0;
    virtual bool GetAnonymizeIP() = 0;
    virtual bool GetUncaughtExceptionReporting() = 0;
    virtual bool GetSendLaunchEvent() = 0;
    virtual bool GetDryRun() = 0;
    // In seconds, going by the default configuration's 1800 for half an hour.
    virtual std::int32_t GetSessionTimeout() = 0;
    // Whether every loaded scene is reported as a screen view.
    virtual bool GetAutoLogScene() = 0;
};
