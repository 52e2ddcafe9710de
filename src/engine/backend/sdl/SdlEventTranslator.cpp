/*
 * Handle sorts SDL events by type and passes them on as calls into Input, Screen and Application.
 * Mouse and finger positions are turned into screen pixels using the screen's size at that moment,
 * so a size change handled earlier in the queue already counts for the events after it. Between
 * events the object remembers only whether the left button is held and which small number each
 * touching finger was given.
 */
#include "engine/backend/sdl/SdlEventTranslator.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"

namespace Engine {

void SdlEventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        case SDL_MOUSEWHEEL:
            // A wheel event that SDL derives from a touch is dropped, as handleMouse drops such
            // clicks and moves.
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                Input::InjectScroll(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_QUIT:
            Application::Quit();
            break;
        default:
            break;
    }
}

// A minimised window is the application sent to the background; Application tells listeners of a
// change only, so a restore from a maximised window, which was never paused, tells nothing.
void SdlEventTranslator::handleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const WindowScale::Size screen = scale_.ScreenFor({window.data1, window.data2});
            Screen::SetSize(screen.width, screen.height);
            break;
        }
        case SDL_WINDOWEVENT_LEAVE:
            Input::InjectMouseLeave();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Application::NotifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Application::NotifyPause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
        default:
            break;
    }
}

// Mouse events that SDL makes up from touches are left out: the fingers come on their own.
void SdlEventTranslator::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        const Vec2 at = toScreen(event.motion.x, event.motion.y);
        Input::InjectMouseMove(at.x, at.y);
        // The pointer moves with or without a button, but the mouse's touch lasts only from press
        // to release, so it moves only while the button is held.
        if (mouseDown_) {
            Input::InjectTouchMove(kMouseFingerId, at.x, at.y);
        }
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    // This covers press and release alike: another button neither starts a touch nor ends the one
    // the left button holds.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const Vec2 at = toScreen(button.x, button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        Input::InjectTouchDown(kMouseFingerId, at.x, at.y);
    } else {
        mouseDown_ = false;
        Input::InjectTouchUp(kMouseFingerId, at.x, at.y);
    }
}

// Reads the screen's height anew on each call, because handleWindow may have changed it since the
// last event.
Vec2 SdlEventTranslator::toScreen(int windowX, int windowY) const {
    return scale_.ToScreen({static_cast<float>(windowX), static_cast<float>(windowY)}, Screen::Height());
}

// Finger positions come as fractions of the window.
void SdlEventTranslator::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    float x = finger.x * static_cast<float>(Screen::Width());
    // SDL measures y down from the top edge, the screen up from the bottom: on a screen 1000 high,
    // a finger at 0.25 lands at 750.
    float y = (1.0f - finger.y) * static_cast<float>(Screen::Height());
    int id = fingerIdFor(finger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        Input::InjectTouchDown(id, x, y);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::InjectTouchMove(id, x, y);
    } else {
        Input::InjectTouchUp(id, x, y);
        // The finger is forgotten only once its release has gone out under its number; its next
        // press is then a new touch with a new number.
        forgetFinger(finger.fingerId);
    }
}

void SdlEventTranslator::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) {
        return;
    }
    // This starting value is never sent by default: each listed case sets its own key, and any
    // other key returns before the injection.
    Key engineKey = Key::Escape;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
            engineKey = Key::Escape;
            break;
        case SDLK_BACKSPACE:
            engineKey = Key::Backspace;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            engineKey = Key::Return;
            break;
        default:
            return;
    }
    if (key.type == SDL_KEYDOWN) {
        Input::InjectKeyDown(engineKey);
    } else {
        Input::InjectKeyUp(engineKey);
    }
}

// Finds the finger's number, or gives it the next one when it is not in the list. Numbers are not
// handed out again: if fingers 1 and 2 are down and 1 lifts, the next finger becomes 3, so a new
// touch cannot be mistaken for one that has just ended.
int SdlEventTranslator::fingerIdFor(SDL_FingerID finger) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [finger](const auto& f) { return f.first == finger; });
    if (it != fingers_.end()) {
        return it->second;
    }
    fingers_.emplace_back(finger, nextFingerId_++);
    return fingers_.back().second;
}

void SdlEventTranslator::forgetFinger(SDL_FingerID finger) {
    std::erase_if(fingers_, [finger](const auto& f) { return f.first == finger; });
}

}  // namespace Engine
