#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// The maker's native utility plugin, one operation per static method of its native class (the names are
// the native ones). Sizes are in the plugin's units; the local stand-in reports kilobytes. A call the
// device refuses throws NativeCallFailure.
class INativeUtilPlugin {
public:
    virtual ~INativeUtilPlugin() = default;

    virtual std::string getVersionName() = 0;
    virtual std::int32_t getVersionCode() = 0;
    virtual std::string getApplicationPackageName() = 0;
    virtual std::string getBuildTime() = 0;
    virtual std::int64_t getUsedMemorySize() = 0;
    virtual std::int64_t getSystemMemorySize() = 0;
    virtual std::int64_t getFreeStorageSize() = 0;
    virtual std::int64_t getBatteryPercentage() = 0;
    virtual std::int64_t getElapsedRealTimeSeconds() = 0;
    virtual void setClipBoard(const std::string& text) = 0;
    virtual void setSleepModeDisabled(bool disabled) = 0;
    virtual bool isNetworkConnected() = 0;
    virtual bool isAppInstalled(const std::string& packageName) = 0;
    virtual bool isSubAccount() = 0;
    // The plugin reports the button press later by calling methodName on the scene object objectName.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& button,
                           const std::string& objectName, const std::string& methodName) = 0;
};

}  // namespace Platform
