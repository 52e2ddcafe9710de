#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/backend/sdl/WindowBackend.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace BenchSupport {

// Starts an X server of the benchmark's own (Xvfb) into `display` and opens the engine's window on it;
// false, with the benchmark skipped and its reason given, when either does not come up.
inline bool OpenWindowOnOwnDisplay(benchmark::State& state, std::optional<TestSupport::VirtualDisplay>& display,
                                   int width, int height) {
    display.emplace(width, height);
    if (!display->Started()) {
        state.SkipWithError(display->Failure().c_str());
        return false;
    }
    if (!TestSupport::OpenVirtualWindow(width, height)) {
        state.SkipWithError("no window opened");
        return false;
    }
    return true;
}

// A real window on an X server of its own (Xvfb), drawn by the software renderer, in an engine session
// of its own, seen by a main camera whose view spans `worldHeight` units top to bottom. Skips the
// benchmark when no X server or window comes up.
class WindowFrames {
public:
    WindowFrames(benchmark::State& state, int width, int height, float worldHeight) {
        Engine::Loop::BindMainThread();
        if (!TestSupport::VirtualDisplay::Available()) {
            state.SkipWithError("Xvfb is not installed");
            return;
        }
        if (!OpenWindowOnOwnDisplay(state, display_, width, height)) {
            return;
        }
        TestSupport::AddMainCamera({0.2f, 0.3f, 0.45f, 1.0f})->SetOrthographicSize(worldHeight / 2.0f);
        open_ = true;
    }
    ~WindowFrames() {
        Engine::Loop::SetBackend(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    bool Open() const { return open_; }

private:
    Engine::Session session_;
    std::optional<TestSupport::VirtualDisplay> display_;
    bool open_ = false;
};

// The wall times of single frames, in milliseconds, and their median and 99th percentile as counters.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameTimes(std::size_t frames) { millis_.reserve(frames); }

    void Add(Clock::time_point start) {
        millis_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        if (millis_.empty()) {
            return;
        }
        std::sort(millis_.begin(), millis_.end());
        state.counters["median_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = millis_.back();
    }

private:
    double at(double share) const {
        const auto index = static_cast<std::size_t>(share * static_cast<double>(millis_.size() - 1));
        return millis_[index];
    }

    std::vector<double> millis_;
};

}  // namespace BenchSupport
