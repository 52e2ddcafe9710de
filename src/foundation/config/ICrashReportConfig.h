#pragma once

#include <cstdint>
#include <string>

namespace Solvane::CrashReport {

// The crash-report service's settings and the account id the reports carry.
class ICrashReportConfig {
public:
    virtual ~ICrashReportConfig() = default;

    virtual std::string GetUserId() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual std::string GetAppId() = 0;
    // How many handled-exception logs wait on the device at most.
    virtual std::int32_t GetMaxLogCount() = 0;
};

}  // namespace Solvane::CrashReport
