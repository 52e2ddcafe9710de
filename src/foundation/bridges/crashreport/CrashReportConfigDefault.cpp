/*
 * Keeps the crash reporter's user id in the device preferences and takes the app id from the build
 * settings. SetUserId and GetUserId share one key, so the id set last is read back in later runs.
 */
#include "foundation/bridges/crashreport/CrashReportConfigDefault.h"

#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "foundation/bridges/crashreport/SolvaneHockeyApp.h"

namespace Solvane::CrashReport {

std::string CrashReportConfigDefault::GetUserId() {
    return Engine::Preferences::GetString(userIdKey());
}

void CrashReportConfigDefault::SetUserId(const std::string& id) {
    Engine::Preferences::SetString(userIdKey(), id);
    // Saves before the native plugin is told, so the id it reports under has already been stored.
    Engine::Preferences::Save();
    SolvaneHockeyApp::SetNativePluginUserId(id);
}

std::string CrashReportConfigDefault::GetAppId() {
    return Engine::Settings::Get("crash_report.default_app_id");
}

}  // namespace Solvane::CrashReport
