#pragma once

#include <string>

#include "engine/core/Settings.h"
#include "foundation/bridges/crashreport/CrashReportConfigDefault.h"

namespace Brevant::Core::Config {

// The game's crash-report app (setting "crash_report.app_id"); the account id is kept under the
// game's own preference key.
class CrashReportConfig : public Solvane::CrashReport::CrashReportConfigDefault {
public:
    static constexpr const char* PPNameForUserId = "Solvane.CrashReport.PPNameForUserId";

    std::string GetAppId() override { return Engine::Settings::Get("crash_report.app_id"); }

protected:
    std::string userIdKey() const override { return PPNameForUserId; }
};

}  // namespace Brevant::Core::Config
