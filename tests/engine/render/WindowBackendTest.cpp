#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"

namespace {
namespace WindowPictures {

class WindowBackendTest : public RenderTests::RenderFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        RenderFixture::SetUp();
        display_.emplace(RenderTests::kScreenSize * 2, RenderTests::kScreenSize * 2);
        ASSERT_TRUE(display_->Started()) << display_->Failure();
    }
    void TearDown() override {
        RenderFixture::TearDown();
        display_.reset();
    }

    // The software renderer, so that the window's pixels are the offscreen backend's.
    static std::unique_ptr<Engine::WindowBackend> openWindow() {
        Engine::WindowBackend::Options options;
        options.softwareRenderer = true;
        return Engine::WindowBackend::Open(options);
    }

private:
    std::optional<TestSupport::VirtualDisplay> display_;
};

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The window's picture is read back at the end of the frame, as the offscreen tests read theirs.
TEST_F(WindowBackendTest, DrawsTheScenesInAWindowAsTheOffscreenReferencesShowThem) {
    const struct {
        const char* reference;
        void (*build)();
        int width;
        int height;
    } scenes[] = {
        {"sorting", RenderTests::BuildSortingScene, RenderTests::kScreenSize, RenderTests::kScreenSize},
        {"rich_text", RenderTests::BuildRichTextScene, RenderTests::kTextSceneWidth,
         RenderTests::kTextSceneHeight},
    };
    // One start of SDL's video for both windows: started again at once on the same server under load, it
    // sometimes finds no display.
    struct VideoHeld {
        VideoHeld() {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
            SDL_InitSubSystem(SDL_INIT_VIDEO);
        }
        ~VideoHeld() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } video;
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.reference);
        // The same run goes on: a new session would quit SDL and start it again on the same server.
        Engine::World::Get().DestroyEverything();
        Engine::Screen::SetSize(scene.width, scene.height);
        auto window = openWindow();
        ASSERT_TRUE(window);
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window->Window(), &width, &height);
        EXPECT_EQ(width, scene.width);
        EXPECT_EQ(height, scene.height);
        Engine::Loop::SetBackend(std::move(window));
        scene.build();
        auto picture = RenderTests::CaptureFrame();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(TestSupport::MatchesReference(
            *picture, std::string("engine/render/references/") + scene.reference + ".png"));
        Engine::Loop::SetBackend(nullptr);
    }
}

// Events reach the engine through the window's own queue, polled at the start of the frame.
TEST_F(WindowBackendTest, TurnsTheWindowsEventsIntoTouchesKeysTextAndQuit) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The server's own pointer moves the mouse too: it is put where the press will be, and what that
    // brings is taken in before the press.
    SDL_WarpMouseInWindow(window->Window(), 10, 20);
    Engine::Loop::SetBackend(std::move(window));
    Engine::Loop::StepFrames(1, TestSupport::kFrame);

    SDL_Event press{};
    press.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 10, 20};
    push(press);
    SDL_Event escape{};
    escape.key.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    push(escape);
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ok", sizeof(text.text.text));
    push(text);
    Engine::Loop::StepFrames(1, TestSupport::kFrame);

    ASSERT_EQ(Engine::Input::TouchCount(), 1);
    Engine::Touch touch = Engine::Input::GetTouch(0);
    EXPECT_EQ(touch.phase, Engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(touch.x, 10.0f);
    EXPECT_FLOAT_EQ(touch.y, RenderTests::kScreenSize - 20.0f);
    EXPECT_TRUE(Engine::Input::KeyWentDown(Engine::Key::Escape));
    EXPECT_EQ(Engine::Input::InputString(), "ok");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    Engine::Loop::StepFrames(1, TestSupport::kFrame);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

SDL_Event windowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window);
    return event;
}

// Minimising pauses the application and restoring resumes it; focus follows the window's. Each change is
// heard once, in the frame that polls it.
TEST_F(WindowBackendTest, MinimiseRestoreAndFocusReachTheApplication) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    SDL_Window* sdlWindow = window->Window();
    Engine::Loop::SetBackend(std::move(window));
    Engine::Loop::StepFrames(1, TestSupport::kFrame);
    std::vector<std::string> heard;
    Engine::Application::PauseChanged().Connect(
        [&heard](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    Engine::Application::FocusChanged().Connect(
        [&heard](bool focused) { heard.push_back(focused ? "focused" : "unfocused"); });

    push(windowEvent(sdlWindow, SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(sdlWindow, SDL_WINDOWEVENT_MINIMIZED));
    Engine::Loop::StepFrames(1, TestSupport::kFrame);
    EXPECT_TRUE(Engine::Application::IsPaused());
    EXPECT_FALSE(Engine::Application::IsFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"unfocused", "paused"}));

    push(windowEvent(sdlWindow, SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(sdlWindow, SDL_WINDOWEVENT_FOCUS_GAINED));
    push(windowEvent(sdlWindow, SDL_WINDOWEVENT_RESTORED));
    Engine::Loop::StepFrames(1, TestSupport::kFrame);
    EXPECT_FALSE(Engine::Application::IsPaused());
    EXPECT_TRUE(Engine::Application::IsFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"unfocused", "paused", "resumed", "focused"}));
}

// Without a display SDL's video cannot start (its invisible drivers do not count): the reason is
// logged and there is no window, so the application stays headless.
TEST(WindowBackendWithoutDisplayTest, LogsSdlsReasonAndGivesNoWindow) {
    std::optional<std::string> display;
    std::optional<std::string> wayland;
    if (const char* value = std::getenv("DISPLAY")) {
        display = value;
    }
    if (const char* value = std::getenv("WAYLAND_DISPLAY")) {
        wayland = value;
    }
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    TestSupport::LogCapture log;
    auto window = Engine::WindowBackend::Open();
    if (display) {
        setenv("DISPLAY", display->c_str(), 1);
    }
    if (wayland) {
        setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
    }
    EXPECT_FALSE(window);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Cannot start SDL's video: "), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("not available"), std::string::npos) << log.Errors()[0];
}

}  // namespace WindowPictures
}  // namespace
