#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/NativeCall.h"
#include "platform/nativeutil/INativeUtilPlugin.h"

namespace Platform {

// The local stand-in of the native utility plugin. Unscripted answers come from this machine: the
// application's version and bundle identifier from the settings, the process's resident memory, the
// installed memory and the free space of the persistent folder in kilobytes, a full battery, the
// monotonic clock's seconds, the engine's reachability; no other app is installed and the account is
// the device's main one. Tests script an answer per native method, make the next call of a method
// fail, and read back every call, the clipboard and the alert that is open.
class LocalNativeUtilPlugin : public INativeUtilPlugin {
public:
    using Answer = std::variant<bool, std::int32_t, std::int64_t, std::string>;

    std::string getVersionName() override;
    std::int32_t getVersionCode() override;
    std::string getApplicationPackageName() override;
    std::string getBuildTime() override;
    std::int64_t getUsedMemorySize() override;
    std::int64_t getSystemMemorySize() override;
    std::int64_t getFreeStorageSize() override;
    std::int64_t getBatteryPercentage() override;
    std::int64_t getElapsedRealTimeSeconds() override;
    void setClipBoard(const std::string& text) override;
    void setSleepModeDisabled(bool disabled) override;
    bool isNetworkConnected() override;
    bool isAppInstalled(const std::string& packageName) override;
    bool isSubAccount() override;
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   const std::string& objectName, const std::string& methodName) override;

    // The answer must have the method's answer type; a call then answers it until scripted again.
    void Script(const std::string& method, Answer answer) { answers_[method] = std::move(answer); }
    void InstallApp(const std::string& packageName) { installedApps_.insert(packageName); }
    // The next call of the method throws NativeCallFailure and records nothing.
    void FailNext(const std::string& method) { failures_.insert(method); }

    const std::vector<NativeCall>& Calls() const { return calls_; }
    const std::string& Clipboard() const { return clipboard_; }
    bool SleepModeDisabled() const { return sleepModeDisabled_; }
    bool IsAlertOpen() const { return alert_.has_value(); }
    // Closes the open alert as if its button was pressed: the plugin calls the alert's method on its
    // object with the button's text. False when no alert is open.
    bool PressAlertButton();

private:
    struct OpenAlert {
        std::string button;
        std::string objectName;
        std::string methodName;
    };

    void record(const std::string& method, std::vector<std::string> arguments = {});
    template <class T>
    T answerOr(const std::string& method, T fallback) const;

    std::vector<NativeCall> calls_;
    std::map<std::string, Answer> answers_;
    std::set<std::string> failures_;
    std::set<std::string> installedApps_;
    std::string clipboard_;
    bool sleepModeDisabled_ = false;
    std::optional<OpenAlert> alert_;
};

}  // namespace Platform
