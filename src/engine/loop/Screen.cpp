/*
 * Answers questions about the screen from values set at run time, falling back to the settings
 * while a value has not been set. The state belongs to the session and one mutex guards it, so
 * getters and setters may be called from different threads. Nothing is cached from the settings:
 * an unset value is looked up again at each call.
 */
#include "engine/loop/Screen.h"

#include <cmath>
#include <mutex>
#include <optional>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"

namespace Engine {
namespace {

// Both the fallback for a missing setting and the divisor of Density, so a screen of unknown dpi
// has density 1.
constexpr float kReferenceDpi = 160.0f;

struct Size {
    int width;
    int height;
};

struct ScreenState {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::mutex mutex;
    std::optional<Size> size;
    std::optional<ScreenRect> safeArea;
    std::optional<float> dpi;
    int sleepTimeout = Screen::kSystemSleepSetting;
};

ScreenState& screenState() {
    return Session::Current().Get<ScreenState>();
}

// The caller holds the mutex. It cannot be locked twice by one thread, which is why SafeArea uses
// this and not Width and Height.
Size currentSizeLocked(const ScreenState& s) {
    if (s.size) {
        return *s.size;
    }
    return {Settings::GetInt("screen.width", 1080), Settings::GetInt("screen.height", 1920)};
}

}  // namespace

int Screen::Width() {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    return currentSizeLocked(s).width;
}

int Screen::Height() {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    return currentSizeLocked(s).height;
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    s.size = Size{width, height};
}

ScreenRect Screen::SafeArea() {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    // A set area stays as it is when the size changes; an unset one follows the size.
    if (s.safeArea) {
        return *s.safeArea;
    }
    Size size = currentSizeLocked(s);
    return {0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Screen::SetSafeArea(const ScreenRect& area) {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    s.safeArea = area;
}

float Screen::Dpi() {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    return s.dpi ? *s.dpi : static_cast<float>(Settings::GetDouble("screen.dpi", kReferenceDpi));
}

void Screen::SetDpi(float dpi) {
    // Written as a negation so that NaN, which fails every comparison, is refused too; the second
    // test refuses infinity.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        return;
    }
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    s.dpi = dpi;
}

float Screen::Density() {
    // Dpi takes the lock itself, so none is held here. A dpi of 320 gives 2.
    return Dpi() / kReferenceDpi;
}

int Screen::SleepTimeout() {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    return s.sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    ScreenState& s = screenState();
    std::lock_guard lock(s.mutex);
    s.sleepTimeout = timeout;
}

}  // namespace Engine
