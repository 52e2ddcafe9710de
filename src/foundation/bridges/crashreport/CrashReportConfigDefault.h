#pragma once

#include <string>

#include "foundation/config/ICrashReportConfig.h"

namespace Solvane::CrashReport {

// The library's defaults: the account id is kept in the device preferences under a fixed key and
// handed to the native crash plugin when set; the app id is the build's default (setting
// "crash_report.default_app_id"); twenty logs at most.
class CrashReportConfigDefault : public ICrashReportConfig {
public:
    static constexpr const char* PPNameForUserId = "7c1f4e2a-93b5-4d08-a6e1-5b2d9f03c8e7";
    static constexpr std::int32_t DefaultMaxLogCount = 20;

    std::string GetUserId() override;
    // Saved at once, so that a crash right after login still carries it.
    void SetUserId(const std::string& id) override;
    std::string GetAppId() override;
    std::int32_t GetMaxLogCount() override { return DefaultMaxLogCount; }

protected:
    // The preference key of the account id.
    virtual std::string userIdKey() const { return PPNameForUserId; }
};

}  // namespace Solvane::CrashReport
