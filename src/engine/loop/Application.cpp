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

struct QuitState {
    std::mutex mutex;
    std::vector<QuitEntry> callbacks;
    Application::QuitCallbackId nextId = 1;
    std::atomic<bool> requested{false};
};

QuitState& quitState() {
    static QuitState s;
    return s;
}

std::atomic<int>& targetFrameRate() {
    static std::atomic<int> rate{Application::kPlatformDefaultFrameRate};
    return rate;
}

struct ApplicationLifecycle {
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
        state = now;
        changed.Emit(now);
    }
}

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
    return targetFrameRate().load();
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate().store(framesPerSecond);
}

void Application::Quit() {
    QuitState& s = quitState();
    if (s.requested.exchange(true)) {
        return;
    }
    // Copied so that a callback may add or remove callbacks without deadlocking.
    std::vector<QuitEntry> callbacks;
    {
        std::lock_guard lock(s.mutex);
        callbacks = s.callbacks;
    }
    for (const QuitEntry& entry : callbacks) {
        runQuitCallback(entry.callback);
    }
}

bool Application::IsQuitRequested() {
    return quitState().requested.load();
}

Application::QuitCallbackId Application::AddQuitCallback(QuitCallback callback) {
    QuitState& s = quitState();
    std::lock_guard lock(s.mutex);
    QuitCallbackId id = s.nextId++;
    s.callbacks.push_back(QuitEntry{id, std::move(callback)});
    return id;
}

void Application::RemoveQuitCallback(QuitCallbackId id) {
    QuitState& s = quitState();
    std::lock_guard lock(s.mutex);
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

void Application::Reset() {
    quitState().requested.store(false);
    targetFrameRate().store(kPlatformDefaultFrameRate);
    applicationLifecycle().paused = false;
    applicationLifecycle().focused = true;
}

}  // namespace Engine
