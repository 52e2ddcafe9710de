/*
 * Answers the tracker's questions with constants, except for the three tracking codes, which share
 * one lookup in the engine's settings. A subclass can override single getters and keep the rest.
 */
#pragma once

#include "engine/core/Settings.h"
#include "foundation/config/IGaConfig.h"

// The library's defaults: one tracking code for every platform (setting
// "analytics.default_tracking_code"), verbose, a launch event, half-hour sessions, no scene views.
class GaConfigDefault : public IGaConfig {
public:
    std::string GetAndroidTrackingCode() override { return trackingCode(); }
    std::string GetIOSTrackingCode() override { return trackingCode(); }
    std::string GetOtherTrackingCode() override { return trackingCode(); }
    std::int32_t GetDispatchPeriod() override { return 5; }
    std::int32_t GetSampleFrequency() override { return 100; }
    Platform::AnalyticsLogLevel GetLogLevel() override { return Platform::AnalyticsLogLevel::Verbose; }
    bool GetAnonymizeIP() override { return false; }
    bool GetUncaughtExceptionReporting() override { return false; }
    bool GetSendLaunchEvent() override { return true; }
    bool GetDryRun() override { return false; }
    // In seconds: 30 minutes of 60 make 1800.
    std::int32_t GetSessionTimeout() override { return 1800; }
    bool GetAutoLogScene() override { return false; }

private:
    // Looked up on each call and not kept here, so the three platform getters cannot drift apart.
    static std::string trackingCode() { return Engine::Settings::Get("analytics.default_tracking_code"); }
};
