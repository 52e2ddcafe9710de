/*
 * Feeds hand-made SDL events to the translator and reads the result from the engine's Input,
 * Screen and Application. Events are handed over first and then one frame is run, because the
 * input state is looked at frame by frame: a press, a release or a wheel turn belongs to the frame
 * that took it in. The helpers build one event each, and frameAfter handles a group of them, runs
 * the frame and returns its touches. The translator lives as long as the test, so held buttons,
 * fingers and keys carry over between calls.
 */
#include "engine/backend/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "support/EngineFixture.h"

namespace {
namespace SdlEvents {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;

class SdlEventTranslatorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // On a 200 by 100 screen the positions used below come out as whole numbers, and the
        // unequal sides would reveal swapped axes.
        Engine::Screen::SetSize(200, 100);
    }

    // Hands the events over and runs the frame that takes them in.
    std::vector<Touch> frameAfter(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) {
            translator_.Handle(event);
        }
        Frames(1);
        std::vector<Touch> touches;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            touches.push_back(Input::GetTouch(i));
        }
        return touches;
    }

    Engine::SdlEventTranslator translator_;
};

// The device number in which separates a real mouse, 0 here, from the mouse events SDL makes up
// out of touches, which carry SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union whose members all begin with the type, so setting it through one member
    // sets it for the whole event. Zeroing it first keeps unset fields from holding leftovers.
    SDL_Event e{};
    e.button.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Positions are fractions from 0 to 1 with 0 at the top, not pixels as in the mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A repeat other than 0 marks a key-down that the system sends while the key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// Window pixels run down from the top; touches run up from the bottom of the screen.
TEST_F(SdlEventTranslatorTest, TheLeftMouseButtonIsATouchWhileItIsHeld) {
    // Moving without a button held is hovering and must give no touch.
    EXPECT_EQ(frameAfter({mouseMotion(5, 5)}), std::vector<Touch>{});
    // The height of 100 turns y round: 30 from the top is 100 - 30 = 70 from the bottom. The mouse
    // has touch id 0.
    EXPECT_EQ(frameAfter({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 30)}),
              (std::vector<Touch>{{0, 10, 70, TouchPhase::Began}}));
    EXPECT_EQ(frameAfter({mouseMotion(20, 40)}), (std::vector<Touch>{{0, 20, 60, TouchPhase::Moved}}));
    EXPECT_EQ(frameAfter({mouseButton(SDL_MOUSEBUTTONUP, 25, 45)}),
              (std::vector<Touch>{{0, 25, 55, TouchPhase::Ended}}));
    // Neither press may count: one is the right button, the other is SDL's mouse copy of a finger,
    // which would make that finger appear twice.
    EXPECT_EQ(frameAfter({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                          mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              std::vector<Touch>{});
}

// Fingers come as fractions of the window; each gets a small id of its own, from 1.
TEST_F(SdlEventTranslatorTest, FingersAreTouchesOfTheirOwn) {
    // This id does not fit in 32 bits, so it could not serve as a small touch id itself.
    constexpr SDL_FingerID kBig = 0x7fff'0000'0001;
    // The first finger lands at 0.5 x 200 = 100 and 100 - 0.25 x 100 = 75. Ids are given in order
    // of arrival, not by SDL's number.
    EXPECT_EQ(
        frameAfter({finger(SDL_FINGERDOWN, kBig, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 7, 0.125f, 0.75f)}),
        (std::vector<Touch>{{1, 100, 75, TouchPhase::Began}, {2, 25, 25, TouchPhase::Began}}));
    // The second finger's event comes first here, yet the touches are still listed in the order of
    // their ids. The lifted finger is reported once more, as Ended.
    EXPECT_EQ(
        frameAfter({finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f), finger(SDL_FINGERUP, kBig, 0.5f, 0.25f)}),
        (std::vector<Touch>{{1, 100, 75, TouchPhase::Ended}, {2, 50, 25, TouchPhase::Moved}}));
}

// A window drawing the screen at half its size: a press in the window lands on the screen under it, and
// a resize keeps the scale.
TEST_F(SdlEventTranslatorTest, AScaledWindowsPressesAndSizesMapThroughItsScale) {
    // The window is half the screen's size, so window pixels are divided by 0.5: the press at (10,
    // 15) becomes (20, 30), and y is then turned round to 70.
    translator_ = Engine::SdlEventTranslator(Engine::WindowScale({200, 100}, {100, 50}));
    EXPECT_EQ(frameAfter({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 15)}),
              (std::vector<Touch>{{0, 20, 70, TouchPhase::Began}}));
    EXPECT_EQ(frameAfter({mouseMotion(50, 25)}), (std::vector<Touch>{{0, 100, 50, TouchPhase::Moved}}));
    SDL_Event resized{};
    resized.window.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 150;
    resized.window.data2 = 50;
    // The resize comes before the release in the same frame. At scale 0.5 the 150 by 50 window
    // means a 300 by 100 screen, and the release in its lower right corner lands at (300, 0).
    frameAfter({resized, mouseButton(SDL_MOUSEBUTTONUP, 150, 50)});
    EXPECT_EQ(Engine::Screen::Width(), 300);
    EXPECT_EQ(Engine::Screen::Height(), 100);
    EXPECT_EQ(Input::GetTouch(0), (Touch{0, 300, 0, TouchPhase::Ended}));
}

TEST_F(SdlEventTranslatorTest, EscapeIsTheBackKeyAndItsRepeatsAreNotPresses) {
    frameAfter({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(Input::KeyWentDown(Engine::Key::Escape));
    // The repeat must leave the key held without counting as another press, or one long press
    // would go back several times.
    frameAfter({key(SDL_KEYDOWN, SDLK_ESCAPE, 1)});
    EXPECT_FALSE(Input::KeyWentDown(Engine::Key::Escape));
    EXPECT_TRUE(Input::KeyHeld(Engine::Key::Escape));
    frameAfter({key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(Input::KeyWentUp(Engine::Key::Escape));
}

TEST_F(SdlEventTranslatorTest, BackspaceAndReturnAreTheFieldsKeys) {
    // Enter on the number pad has to arrive as the same Return key.
    frameAfter({key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_KP_ENTER)});
    EXPECT_TRUE(Input::KeyWentDown(Engine::Key::Backspace));
    EXPECT_TRUE(Input::KeyWentDown(Engine::Key::Return));
    EXPECT_FALSE(Input::KeyWentDown(Engine::Key::Escape));
    frameAfter({key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), key(SDL_KEYUP, SDLK_KP_ENTER)});
    EXPECT_FALSE(Input::KeyWentDown(Engine::Key::Backspace)) << "a held key's repeats are no presses";
    EXPECT_TRUE(Input::KeyWentUp(Engine::Key::Return));
}

TEST_F(SdlEventTranslatorTest, TheMouseHoversAndItsWheelScrolls) {
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    // The two turns of -2 fall in one frame and must add up to -4; keeping just the last one would
    // give -2. The pointer's y of 10 becomes 100 - 10 = 90.
    EXPECT_TRUE(frameAfter({mouseMotion(30, 10), wheel, wheel}).empty()) << "hovering touches nothing";
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_EQ(Input::MouseX(), 30);
    EXPECT_EQ(Input::MouseY(), 90);
    EXPECT_EQ(Input::ScrollY(), -4);
    // Leaving the window is what makes the mouse count as absent, since SDL sends no more motion
    // to say so.
    SDL_Event left{};
    left.window.type = SDL_WINDOWEVENT;
    left.window.event = SDL_WINDOWEVENT_LEAVE;
    frameAfter({left});
    EXPECT_FALSE(Input::MousePresent());
    EXPECT_EQ(Input::ScrollY(), 0) << "the wheel's turn holds for one frame";
}

TEST_F(SdlEventTranslatorTest, TextResizeAndCloseReachInputScreenAndApplication) {
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // SDL carries the text in a fixed array inside the event, so it is copied with the array's
    // size as the limit.
    SDL_strlcpy(text.text.text, "\xe3\x81\x82", sizeof(text.text.text));
    SDL_Event resized{};
    resized.window.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 320;
    resized.window.data2 = 480;
    frameAfter({text, resized});
    EXPECT_EQ(Input::InputString(), "\xe3\x81\x82");
    // With a translator that has no scale, the screen takes the window's new size unchanged.
    EXPECT_EQ(Engine::Screen::Width(), 320);
    EXPECT_EQ(Engine::Screen::Height(), 480);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    SDL_Event quit{};
    // A quit event has no fields that matter here, so the shared type is enough.
    quit.type = SDL_QUIT;
    frameAfter({quit});
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Each step gives the window's events of one frame and the state the application is in after it.
TEST_F(SdlEventTranslatorTest, MinimisingPausesAndTheWindowsFocusIsTheApplications) {
    // The steps build on each other and cannot be reordered: each starts in the state the one
    // before left. Losing focus while minimised must not end the pause, and minimising alone must
    // not take the focus away.
    const struct {
        const char* what;
        std::vector<Uint8> events;
        bool paused;
        bool focused;
    } steps[] = {
        {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, true, true},
        {"focus lost while minimised", {SDL_WINDOWEVENT_FOCUS_LOST}, true, false},
        {"restored and focused", {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, false, true},
        {"restored from maximised, never paused",
         {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED},
         false,
         true},
        {"shown and moved", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MOVED}, false, true},
    };
    int pauseChanges = 0;
    // Counts the announcements, which the state checks cannot do: a pause announced twice would
    // leave IsPaused looking the same.
    Engine::Application::PauseChanged().Connect([&pauseChanges](bool) { ++pauseChanges; });
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        for (Uint8 event : step.events) {
            // The events are handled before the frame, so a step with two of them is judged by
            // where both together lead.
            translator_.Handle(windowEvent(event));
        }
        Frames(1);
        EXPECT_EQ(Engine::Application::IsPaused(), step.paused);
        EXPECT_EQ(Engine::Application::IsFocused(), step.focused);
    }
    // One change when the window is minimised and one when it is restored. Restoring from
    // maximised must add none, because nothing was paused.
    EXPECT_EQ(pauseChanges, 2);
}

}  // namespace SdlEvents
}  // namespace
