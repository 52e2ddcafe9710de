#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace Engine {

// Keys the game reads. Escape stands for the phone's back key; Backspace and Return edit and end the
// text typed into a field.
enum class Key { Escape, Backspace, Return };

// Touches and keys as seen by the current frame. Injected events are queued and take effect at the
// next frame's Input phase; "began", "ended", "went down" and "went up" then hold for that one frame.
// Nothing is lost when a press and its release arrive before the same frame: the release is kept for
// the frame after, so the press is still seen. Main thread only.
class Input {
public:
    static constexpr int kMouseFingerId = 0;

    static int TouchCount();
    // Index 0 is the touch that began first. Throws std::out_of_range past TouchCount().
    static Touch GetTouch(int index);
    // With multi-touch off only one touch is reported; a finger put down while another is on the
    // screen is ignored until it is lifted.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool KeyWentDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyWentUp(Key key);

    // Events for an unknown finger, a second press of a held key and the like are dropped.
    static void InjectTouchDown(int fingerId, float x, float y);
    static void InjectTouchMove(int fingerId, float x, float y);
    static void InjectTouchUp(int fingerId, float x, float y);
    static void InjectTouchCancel(int fingerId);
    static void InjectKeyDown(Key key);
    static void InjectKeyUp(Key key);

    // Text typed since the previous frame (UTF-8), as a keyboard or an input method gives it.
    static const std::string& InputString();
    static void InjectText(std::string_view utf8);

    // The mouse pointer over the window, pressed or not, in screen pixels from the lower left; none
    // where there is no mouse or it left the window. Its left button is also touch kMouseFingerId.
    static bool MousePresent();
    static float MouseX();
    static float MouseY();
    // The wheel's turn since the previous frame, in notches (y up, x right).
    static float ScrollX();
    static float ScrollY();
    static void InjectMouseMove(float x, float y);
    static void InjectMouseLeave();
    static void InjectScroll(float x, float y);

    // A null source means the headless one.
    static void SetSource(std::shared_ptr<InputSource> source);
};

}  // namespace Engine
