/*
 * Forwards app and device queries to the native utility plugin and turns its failure figures into
 * empty optionals. The numeric measurements pass through one shared filter, measured, and the
 * battery level gets an upper bound on top; the version code and the texts are returned as the
 * plugin gives them. Network status, review page and safe area go to the engine or the system
 * browser instead. No state is held here, so the calls can come in any order.
 */
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"

#include "engine/web/NetworkReachability.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/nativeutil/NativeUtilPlugin.h"

namespace Solvane::NativeInterfaces {
namespace {

constexpr std::int64_t kFullBattery = 100;

Platform::INativeUtilPlugin& plugin() {
    return Platform::NativeUtilPlugin::Get();
}

// Only negative figures count as failed: -1 gives none, while 0 is kept as a real measurement.
// Callers must therefore test the optional itself and not compare its value with zero.
std::optional<std::int64_t> measured(std::int64_t figure) {
    return figure < 0 ? std::nullopt : std::optional(figure);
}

}  // namespace

std::string NativeUtilitiesPluginInterface::GetVersionName() {
    return plugin().getVersionName();
}

std::int32_t NativeUtilitiesPluginInterface::GetVersionCode() {
    return plugin().getVersionCode();
}

std::string NativeUtilitiesPluginInterface::GetApplicationPackageName() {
    return plugin().getApplicationPackageName();
}

std::string NativeUtilitiesPluginInterface::GetBuildTime() {
    return plugin().getBuildTime();
}

std::optional<std::int64_t> NativeUtilitiesPluginInterface::GetUsedMemorySize() {
    return measured(plugin().getUsedMemorySize());
}

std::optional<std::int64_t> NativeUtilitiesPluginInterface::GetSystemMemorySize() {
    return measured(plugin().getSystemMemorySize());
}

std::optional<std::int64_t> NativeUtilitiesPluginInterface::GetFreeStorageSize() {
    return measured(plugin().getFreeStorageSize());
}

std::optional<std::int64_t> NativeUtilitiesPluginInterface::GetBatteryPercentage() {
    const std::optional<std::int64_t> level = measured(plugin().getBatteryPercentage());
    // Checks that a level exists before reading it. 100 passes, 101 becomes none, and a level that
    // measured already rejected is returned as the none it is.
    return level && *level > kFullBattery ? std::nullopt : level;
}

std::optional<std::int64_t> NativeUtilitiesPluginInterface::GetElapsedRealTimeSeconds() {
    return measured(plugin().getElapsedRealTimeSeconds());
}

void NativeUtilitiesPluginInterface::SetClipBoard(const std::string& text) {
    plugin().setClipBoard(text);
}

void NativeUtilitiesPluginInterface::SetSleepModeDisabled(bool flag) {
    plugin().setSleepModeDisabled(flag);
}

// Asks the plugin, whereas GetNetworkStatus asks the engine's reachability; the two are separate
// sources and need not agree at a given moment.
bool NativeUtilitiesPluginInterface::IsNetworkConnected() {
    return plugin().isNetworkConnected();
}

bool NativeUtilitiesPluginInterface::IsAppInstalled(const std::string& name) {
    return plugin().isAppInstalled(name);
}

bool NativeUtilitiesPluginInterface::IsSubAccount() {
    return plugin().isSubAccount();
}

void NativeUtilitiesPluginInterface::ShowAlert(const std::string& title, const std::string& message,
                                               const std::string& button, const std::string& objectName,
                                               const std::string& methodName) {
    plugin().showAlert(title, message, button, objectName, methodName);
}

NetworkStatus NativeUtilitiesPluginInterface::GetNetworkStatus() {
    switch (Engine::NetworkReachability::Current()) {
        case Engine::NetworkAccess::Carrier:
            return NetworkStatus::Carrier;
        case Engine::NetworkAccess::LocalNetwork:
            return NetworkStatus::Wifi;
        // Takes in NetworkAccess::None and any value without a case above, so an unknown kind of
        // access reads as not connected.
        default:
            return NetworkStatus::NotConnected;
    }
}

void NativeUtilitiesPluginInterface::OpenReviewPage(const std::string& reviewUrl) {
    Platform::SystemBrowser::Get().OpenURL(reviewUrl);
}

// The rectangle is filled through references to its four fields, so GetSafeAreaImpl has to write
// every one of them.
Engine::ScreenRect NativeUtilitiesPluginInterface::GetSafeArea() {
    Engine::ScreenRect area;
    GetSafeAreaImpl(area.x, area.y, area.width, area.height);
    return area;
}

// Sets the origin to 0,0 and the size to the current screen width and height, read on each call;
// on a 1080 by 1920 screen the result is 0, 0, 1080, 1920.
void NativeUtilitiesPluginInterface::GetSafeAreaImpl(float& x, float& y, float& w, float& h) {
    x = 0.0f;
    y = 0.0f;
    w = static_cast<float>(Engine::Screen::Width());
    h = static_cast<float>(Engine::Screen::Height());
}

}  // namespace Solvane::NativeInterfaces
