#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/loop/Screen.h"
#include "foundation/defines/NetworkStatus.h"

namespace Engine {
class SceneObject;
}

namespace Solvane::NativeInterfaces {

// The client's bridge to the maker's native utility plugin: app and device facts, the clipboard, the
// screen-sleep switch and a native alert. Each call reaches the plugin anew and nothing is cached; a
// call the device refuses throws the plugin's NativeCallFailure to the caller. The figures keep the
// plugin's 64 bits and units; a negative figure, or a battery level beyond 0 to 100, is a measurement
// that failed and reads as none. The network status, the review page, the safe area and the status bar
// need no plugin. Main thread.
class NativeUtilitiesPluginInterface {
public:
    static std::string GetVersionName();
    static std::int32_t GetVersionCode();
    static std::string GetApplicationPackageName();
    static std::string GetBuildTime();
    static std::optional<std::int64_t> GetUsedMemorySize();
    static std::optional<std::int64_t> GetSystemMemorySize();
    // In kilobytes; callers compare it with their own limits.
    static std::optional<std::int64_t> GetFreeStorageSize();
    static std::optional<std::int64_t> GetBatteryPercentage();
    static std::optional<std::int64_t> GetElapsedRealTimeSeconds();
    static void SetClipBoard(const std::string& text);
    static void SetSleepModeDisabled(bool flag);
    static bool IsNetworkConnected();
    static bool IsAppInstalled(const std::string& name);
    static bool IsSubAccount();
    // The plugin reports the button press by calling methodName on the scene object objectName.
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                          const std::string& objectName, const std::string& methodName);

    // From the engine's reachability: the carrier's data network, a local network, or neither.
    static NetworkStatus GetNetworkStatus();
    // In the system browser.
    static void OpenReviewPage(const std::string& reviewUrl);
    // The whole screen, in screen pixels.
    static Engine::ScreenRect GetSafeArea();
    static void GetSafeAreaImpl(float& x, float& y, float& w, float& h);

    // The device keeps its own status bar and orientation reports; these have nothing to do.
    static void ShowStatusBar() {}
    static void HideStatusBar() {}
    static void AddOrientationListener(const Engine::SceneObject* /*listener*/,
                                       const std::string& /*methodName*/) {}
    static void RemoveOrientationListener(const Engine::SceneObject* /*listener*/,
                                          const std::string& /*methodName*/) {}
};

}  // namespace Solvane::NativeInterfaces
