#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace Engine {

// The running application: who it is (from the build's settings), its frame-rate wish, its pause and
// focus, and quitting. The facts are read from the settings on every call, so a test override shows at
// once.
class Application {
public:
    using QuitCallback = std::function<void()>;
    using QuitCallbackId = uint64_t;

    static constexpr int kPlatformDefaultFrameRate = -1;

    static std::string BundleIdentifier();  // "app.bundle_identifier"
    static std::string ProductName();       // "app.product_name", else the build's product name
    static std::string CompanyName();       // "app.company_name"
    static std::string Version();           // "app.bundle_version", else the build's version
    static std::string PlatformName();      // "app.platform"
    static std::string SystemLanguage();    // "app.system_language"
    static bool IsDebugBuild();

    // kPlatformDefaultFrameRate lets the platform choose; the application's loop paces frames by it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the application's loop to end after the current frame. The first call runs every quit
    // callback once, in the order they were added, on the calling thread; later calls do nothing more.
    // A callback that throws is logged and the others still run.
    static void Quit();
    static bool IsQuitRequested();
    static QuitCallbackId AddQuitCallback(QuitCallback callback);
    static void RemoveQuitCallback(QuitCallbackId id);

    // Paused: sent to the background, where it is not drawn; focused: receiving input. It starts
    // running and focused. The platform reports each change through NotifyPause and NotifyFocus (the
    // window backend on minimise, restore and focus changes; tests directly), on the main thread; the
    // matching signal then passes the new state to every listener once. A report of the state the
    // application is already in sends nothing, so a platform that reports twice is heard once.
    static bool IsPaused();
    static bool IsFocused();
    static Signal<bool>& PauseChanged();
    static Signal<bool>& FocusChanged();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

};

}  // namespace Engine
