/*
 * Answers questions about the running application from settings and build values, and keeps its
 * quit request, frame-rate wish, pause and focus in the current session. Quitting only raises a
 * flag and runs the callbacks; the loop has to read the flag to end. Pause and focus share one
 * path that drops repeated reports before signalling.
 */
#include "engine/loop/Application.h"

#include <BuildInfo.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"

namespace Engine {
namespace {

struct QuitEntry {
    Application::QuitCallbackId id;
    Application::QuitCallback callback;
};

// The mutex guards only the callback list; the two atomics are read and written without it.
struct ApplicationState {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::mutex mutex;
    std::vector<QuitEntry> callbacks;
    std::atomic<bool> requested{false};
    std::atomic<int> targetFrameRate{Application::kPlatformDefaultFrameRate};
};

// Counted for the whole process, not per session: a callback's owner may outlive its session and remove
// its callback later, which must never take another session's callback of the same number.
Application::QuitCallbackId nextQuitCallbackId() {
    // Counting from 1 leaves 0 out of the numbers handed out, and the atomic increment gives
    // threads in different sessions different numbers.
    static std::atomic<Application::QuitCallbackId> next{1};
    return next++;
}

ApplicationState& applicationState() {
    return Session::Current().Get<ApplicationState>();
}

// Nothing here is locked, so reports and reads belong on the main thread.
struct ApplicationLifecycle {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    bool paused = false;
    bool focused = true;
    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
};

ApplicationLifecycle& applicationLifecycle() {
    return Session::Current().Get<ApplicationLifecycle>();
}

void reportLifecycleChange(bool& state, bool now, Signal<bool>& changed) {
    if (state != now) {
        // Stored before the signal, so a listener that asks IsPaused or IsFocused already gets the
        // new state, and one that reports the same state again causes no second signal.
        state = now;
        changed.Emit(now);
    }
}

// Each callback gets its own try block, so a failure ends that callback alone; the second handler
// catches thrown types not derived from std::exception.
void runQuitCallback(const Application::QuitCallback& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("quit callback failed: ") + e.what());
    } catch (...) {
        Log::Error("quit callback failed with an unknown error");
    }
}

}  // namespace

std::string Application::BundleIdentifier() {
    return Settings::GetOr("app.bundle_identifier", "");
}
std::string Application::ProductName() {
    return Settings::GetOr("app.product_name", BuildInfo::kProductName);
}
std::string Application::CompanyName() {
    return Settings::GetOr("app.company_name", "");
}
std::string Application::Version() {
    return Settings::GetOr("app.bundle_version", BuildInfo::kBundleVersion);
}
std::string Application::PlatformName() {
    return Settings::GetOr("app.platform", "Linux");
}
std::string Application::SystemLanguage() {
    return Settings::GetOr("app.system_language", "English");
}
bool Application::IsDebugBuild() {
    return BuildInfo::kDebugBuild;
}

int Application::TargetFrameRate() {
    return applicationState().targetFrameRate.load();
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    applicationState().targetFrameRate.store(framesPerSecond);
}

void Application::Quit() {
    ApplicationState& s = applicationState();
    // The exchange returns the old value, so of several threads calling at once exactly one goes
    // on to run the callbacks.
    if (s.requested.exchange(true)) {
        return;
    }
    // Copied so that a callback may add or remove callbacks without deadlocking.
    std::vector<QuitEntry> callbacks;
    {
        std::lock_guard lock(s.mutex);
        // The copy fixes who is called: a callback removed by an earlier one still runs, and one
        // added during the run does not. The entries own their functions, so they stay valid
        // whatever happens to the list.
        callbacks = s.callbacks;
    }
    for (const QuitEntry& entry : callbacks) {
        runQuitCallback(entry.callback);
    }
}

bool Application::IsQuitRequested() {
    return applicationState().requested.load();
}

Application::QuitCallbackId Application::AddQuitCallback(QuitCallback callback) {
    ApplicationState& s = applicationState();
    std::lock_guard lock(s.mutex);
    // Taken under the lock, so the list stays in the order of the numbers.
    QuitCallbackId id = nextQuitCallbackId();
    s.callbacks.push_back(QuitEntry{id, std::move(callback)});
    return id;
}

void Application::RemoveQuitCallback(QuitCallbackId id) {
    ApplicationState& s = applicationState();
    std::lock_guard lock(s.mutex);
    // An unknown or already removed number matches nothing and is harmless. Returning from here
    // does not mean the callback is finished: a Quit under way on another thread may still call it
    // from its copy.
    std::erase_if(s.callbacks, [id](const QuitEntry& e) { return e.id == id; });
}

bool Application::IsPaused() {
    return applicationLifecycle().paused;
}
bool Application::IsFocused() {
    return applicationLifecycle().focused;
}
Signal<bool>& Application::PauseChanged() {
    return applicationLifecycle().pauseChanged;
}
Signal<bool>& Application::FocusChanged() {
    return applicationLifecycle().focusChanged;
}
void Application::NotifyPause(bool paused) {
    ApplicationLifecycle& state = applicationLifecycle();
    reportLifecycleChange(state.paused, paused, state.pauseChanged);
}
void Application::NotifyFocus(bool focused) {
    ApplicationLifecycle& state = applicationLifecycle();
    reportLifecycleChange(state.focused, focused, state.focusChanged);
}

}  // namespace Engine
