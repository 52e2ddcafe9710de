#pragma once

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Core::Manager {

// The client's input gate: single touch, the back key (Escape) with a debounce that touch starts share,
// the global back-key switch, and the touch checks of the current scene. The debounce runs on unscaled
// real time, so pausing or slowing the game does not stretch it. Without a root object there is no
// gate: nothing reads as pressed and the switches do nothing.
class TouchManager : public BaseSingletonComponent<TouchManager> {
public:
    static constexpr float TouchIntervalTime = 0.5f;

    // Limits input to one touch.
    static void Startup();
    // The back key went down this frame and the debounce has passed; a press taken opens the debounce.
    static bool BeganBackKey();
    // The first touch began this frame; it opens the debounce.
    static bool Began();
    // The first touch ended this frame.
    static bool Ended();
    // Whether the debounce runs; setting true opens it, setting false does nothing.
    static bool isTouchFlag();
    static void SetIsTouchFlag(bool value);

    static void SetEnableInvoke(bool enable);
    static bool IsEnableInvoke();

    // Switch every active touch check at or below the current scene controller's object.
    static void Enable();
    static void Disable();

private:
    static float now();
    static void setTouchChecks(bool enable);
    bool debounceRuns() const { return lastTouchTime > now(); }
    void openDebounce() { lastTouchTime = now() + TouchIntervalTime; }

    float lastTouchTime = 0.0f;
    bool enableBackKey = true;
};

}  // namespace Brevant::Core::Manager
