#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace PreGameTests {

// The window under Xvfb the pre-game's pictures are taken in: 720 by 1280, a main camera that lives
// across scene loads; the texts are in the default font, which needs the CJK font installed.
class PreGamePictureWindow {
public:
    static constexpr int Width = 720;
    static constexpr int Height = 1280;
    static inline const std::string FontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    // Why no picture can be taken on this machine, or empty.
    static std::string Unavailable() {
        if (!TestSupport::VirtualDisplay::Available()) {
            return "Xvfb is not installed";
        }
        return std::filesystem::exists(FontPath) ? std::string() : "the CJK font is not installed";
    }
    void Open() {
        display.emplace(Width, Height);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(Width, Height));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        camera->GetSceneObject()->MarkPersistent();
    }
    bool IsOpen() const { return display.has_value(); }
    // Before the scenes are torn down: nothing draws into the window any more.
    static void DetachBackend() { Engine::Loop::SetBackend(nullptr); }
    // After the scenes are torn down.
    void Close() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        display.reset();
    }

    // The screen after the frames, against the reference of that name.
    static void Expect(const std::string& name, int frames) {
        Engine::Loop::StepFrames(frames, 1.0f / 60.0f);
        auto picture = TestSupport::CaptureFrame();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/" + name));
    }

private:
    std::optional<TestSupport::VirtualDisplay> display;
};

}  // namespace PreGameTests
