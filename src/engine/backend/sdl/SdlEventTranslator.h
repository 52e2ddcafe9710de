#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/WindowScale.h"
#include "engine/input/Input.h"

namespace Engine {

// Turns SDL's events into the engine's: the mouse's left button and each finger become touches
// (positions in screen pixels from the lower left), the mouse's moves and wheel become the pointer's,
// Escape becomes the back key, Backspace and Return (held keys repeat no press) the field's keys, typed
// text becomes injected text, a resized window sets the screen's size, minimising and restoring the
// window pause and resume the application, its focus is the application's, and closing the window quits.
// The mouse's window pixels reach the screen through the window's scale, and a resized window gives the
// screen the size the scale makes of it.
class SdlEventTranslator {
public:
    static constexpr int kMouseFingerId = Input::kMouseFingerId;

    explicit SdlEventTranslator(WindowScale scale = {}) : scale_(scale) {}

    void Handle(const SDL_Event& event);

private:
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);
    int fingerIdFor(SDL_FingerID finger);
    void forgetFinger(SDL_FingerID finger);

    Vec2 toScreen(int windowX, int windowY) const;

    WindowScale scale_;
    bool mouseDown_ = false;
    // SDL's finger ids are 64-bit and may be large; touches get small ones of their own, from 1.
    std::vector<std::pair<SDL_FingerID, int>> fingers_;
    int nextFingerId_ = 1;
};

}  // namespace Engine
