/*
 * Plugin methods pass through record first, which either throws a scripted failure or logs the
 * call. Queries then usually return the scripted answer for their name, with a value from this
 * machine or a constant as the fallback. Setters and alerts change their state only after record
 * returns, so a refused call leaves the clipboard, sleep mode and open alert as they were.
 */
#include "platform/nativeutil/LocalNativeUtilPlugin.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/device/ApplicationFolders.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/web/NetworkReachability.h"
#include "platform/NativeCallFailure.h"
#include "platform/NativeMessage.h"

namespace Platform {
namespace {

constexpr std::int64_t kBytesPerKilobyte = 1024;

// The first two numbers in statm are total and resident size, counted in pages. With 4096-byte
// pages, 2560 resident pages give 2560 * 4096 / 1024 = 10240 kilobytes. An unreadable file gives
// 0.
std::int64_t residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return 0;
    }
    return residentPages * sysconf(_SC_PAGESIZE) / kBytesPerKilobyte;
}

// -1 when the folder's file system cannot be asked, as the plugin reports a failed measurement.
std::int64_t freeKilobytes() {
    std::error_code error;
    const std::filesystem::space_info space =
        std::filesystem::space(Engine::ApplicationFolders::PersistentDataPath(), error);
    if (error) {
        return -1;
    }
    // This counts the space an unprivileged process may use, which can be less than all free
    // space; a partial kilobyte is dropped.
    return static_cast<std::int64_t>(space.available / kBytesPerKilobyte);
}

}  // namespace

// T must be the exact type held by the scripted variant, otherwise std::get throws
// std::bad_variant_access. Callers name T explicitly so that a literal such as 100 is looked up as
// std::int64_t and not as int. The fallback is an argument, so it is computed even when a scripted
// answer wins.
template <class T>
T LocalNativeUtilPlugin::answerOr(const std::string& method, T fallback) const {
    auto found = answers_.find(method);
    return found == answers_.end() ? fallback : std::get<T>(found->second);
}

void LocalNativeUtilPlugin::record(const std::string& method, std::vector<std::string> arguments) {
    // Erasing the name makes the failure apply once. Since failures form a set, asking twice
    // before the next call still fails only one call.
    if (failures_.erase(method) > 0) {
        throw NativeCallFailure(method, "the plugin refused the call");
    }
    calls_.push_back({method, std::move(arguments)});
}

std::string LocalNativeUtilPlugin::getVersionName() {
    record("getVersionName");
    return answerOr<std::string>("getVersionName", Engine::Application::Version());
}

std::int32_t LocalNativeUtilPlugin::getVersionCode() {
    record("getVersionCode");
    return answerOr<std::int32_t>("getVersionCode", 1);
}

std::string LocalNativeUtilPlugin::getApplicationPackageName() {
    record("getApplicationPackageName");
    return answerOr<std::string>("getApplicationPackageName", Engine::Application::BundleIdentifier());
}

std::string LocalNativeUtilPlugin::getBuildTime() {
    record("getBuildTime");
    return answerOr<std::string>("getBuildTime", "");
}

std::int64_t LocalNativeUtilPlugin::getUsedMemorySize() {
    record("getUsedMemorySize");
    return answerOr<std::int64_t>("getUsedMemorySize", residentKilobytes());
}

std::int64_t LocalNativeUtilPlugin::getSystemMemorySize() {
    record("getSystemMemorySize");
    const std::int64_t megabytes = Engine::DeviceInfo::SystemMemorySize();
    // The engine's figure is in megabytes: 2048 becomes 2048 * 1024 = 2097152 kilobytes.
    return answerOr<std::int64_t>("getSystemMemorySize", megabytes * kBytesPerKilobyte);
}

std::int64_t LocalNativeUtilPlugin::getFreeStorageSize() {
    record("getFreeStorageSize");
    return answerOr<std::int64_t>("getFreeStorageSize", freeKilobytes());
}

std::int64_t LocalNativeUtilPlugin::getBatteryPercentage() {
    record("getBatteryPercentage");
    return answerOr<std::int64_t>("getBatteryPercentage", 100);
}

std::int64_t LocalNativeUtilPlugin::getElapsedRealTimeSeconds() {
    record("getElapsedRealTimeSeconds");
    return answerOr<std::int64_t>("getElapsedRealTimeSeconds",
                                  static_cast<std::int64_t>(Engine::MonotonicClock::Now()));
}

void LocalNativeUtilPlugin::setClipBoard(const std::string& text) {
    record("setClipBoard", {text});
    clipboard_ = text;
}

void LocalNativeUtilPlugin::setSleepModeDisabled(bool disabled) {
    record("setSleepModeDisabled", {disabled ? "true" : "false"});
    sleepModeDisabled_ = disabled;
}

bool LocalNativeUtilPlugin::isNetworkConnected() {
    record("isNetworkConnected");
    return answerOr<bool>("isNetworkConnected",
                          Engine::NetworkReachability::Current() != Engine::NetworkAccess::None);
}

bool LocalNativeUtilPlugin::isAppInstalled(const std::string& packageName) {
    record("isAppInstalled", {packageName});
    // The answer depends on the names given to InstallApp; a scripted answer is not consulted
    // here.
    return installedApps_.contains(packageName);
}

bool LocalNativeUtilPlugin::isSubAccount() {
    record("isSubAccount");
    return answerOr<bool>("isSubAccount", false);
}

void LocalNativeUtilPlugin::showAlert(const std::string& title, const std::string& message,
                                      const std::string& button, const std::string& objectName,
                                      const std::string& methodName) {
    record("showAlert", {title, message, button, objectName, methodName});
    // A second alert replaces one still open, so only the latest can be pressed. Title and message
    // are kept only in the recorded call.
    alert_ = OpenAlert{button, objectName, methodName};
}

bool LocalNativeUtilPlugin::PressAlertButton() {
    if (!alert_) {
        return false;
    }
    // The alert is moved out and closed before the message goes out, so an alert opened while that
    // message is handled is not cleared by this press.
    const OpenAlert pressed = std::move(*alert_);
    alert_.reset();
    SendNativeMessage(pressed.objectName, pressed.methodName, pressed.button);
    return true;
}

}  // namespace Platform
