/*
 * Checks the developers' panel: its option rows follow the live values, only one panel is open at
 * a time, and its picture matches a stored reference. The logic tests need no display; the picture
 * test adds a virtual one with a window and a camera. What the machine or build lacks leads to a
 * skip, not a failure, and the set-up and clean-up are ordered around that.
 */
#include "devtools/DebugPanel.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "support/EngineFixture.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace DebugPanelTests {

using Brevant::Support::DebugPanel;
using Options = Brevant::Scenes::Puzzle::PuzzleOptions;

const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The developers' panel of a developer build over a screen of 750 by 1334.
class DebugPanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // Checked before the engine is set up, so a build without the panel skips with nothing
        // started.
        if (!Engine::Application::IsDebugBuild()) {
            GTEST_SKIP() << "only a developer build has the panel";
        }
        EngineFixture::SetUp();
        Engine::Screen::SetSize(750, 1334);
    }
    static std::size_t openPanels() { return Engine::SceneObject::FindComponentsOfType<DebugPanel>().size(); }
    static std::string rowText(const DebugPanel& panel, std::size_t index) {
        // Uses at, so a missing row throws instead of reading past the end.
        return panel.Rows().at(index)->Text();
    }
};

TEST_F(DebugPanelTest, TheOptionsTabShowsTheLiveTuningValues) {
    DebugPanel* panel = DebugPanel::Open(DebugPanel::Tab::Options);
    ASSERT_NE(panel, nullptr);
    Frames(1);
    Options& options = DebugPanel::Options();
    const auto rows = DebugPanel::OptionRows(options);
    // The panel must show one line for each generated row, so the indices used below mean the same
    // row in both.
    ASSERT_EQ(panel->Rows().size(), rows.size());
    EXPECT_EQ(rowText(*panel, 0), "GameTime : 60");
    EXPECT_EQ(rows[8], "IsDebugDisp : False");

    // The options are shared live values, so the test remembers the game time and puts it back at
    // the end; otherwise later tests would start from 45.
    const float gameTime = options.GameTime();
    options.SetGameTime(45.0f);
    options.SetIsDebugDisp(true);
    // The rows are refreshed as frames run, so the new values cannot be read before this.
    Frames(1);
    EXPECT_EQ(rowText(*panel, 0), "GameTime : 45") << "a value changed elsewhere shows at the next frame";
    EXPECT_EQ(rowText(*panel, 8), "IsDebugDisp : True");
    options.SetGameTime(gameTime);
    options.SetIsDebugDisp(false);
}

TEST_F(DebugPanelTest, ASecondOpenTakesThePanelShowingAndItsCloseButtonTakesItAway) {
    DebugPanel* first = DebugPanel::Open(DebugPanel::Tab::Options);
    ASSERT_NE(first, nullptr);
    // The same pointer must come back, not a second panel on top of the first.
    EXPECT_EQ(DebugPanel::Open(DebugPanel::Tab::Options), first);
    EXPECT_EQ(openPanels(), 1u);
    Frames(2);
    // The tap goes to the middle of the button's laid-out box, so the frames above must have run
    // before it is read.
    UiTests::Tap(UiTests::WorldBox(first->CloseButton()->GetTransform()->GetLayoutRect()).Center());
    Frames(5);
    EXPECT_EQ(openPanels(), 0u);
    ASSERT_NE(DebugPanel::Open(DebugPanel::Tab::Options), nullptr) << "and it opens again afresh";
    EXPECT_EQ(openPanels(), 1u);
}

// The panel in a window under Xvfb, over a dark camera.
class DebugPanelPictureTest : public DebugPanelTest {
protected:
    // The display and font are checked first, as they need no engine. A skip inside the base
    // set-up only returns from that function, so it has to be asked for afterwards, or the display
    // would be opened for a skipped test.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        if (!std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "the CJK font is not installed";
        }
        DebugPanelTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The display must be running before the window is opened on it.
        display.emplace(720, 1280);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(720, 1280));
        TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
    }
    // Runs after a skipped set-up too, where the empty display means there is nothing to undo.
    // Otherwise the order matters: the backend is detached first, then the engine and SDL's video
    // are shut down, and the display they drew on goes last.
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            DebugPanelTest::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(DebugPanelPictureTest, TheOptionsTabOverTheScreen) {
    ASSERT_NE(DebugPanel::Open(DebugPanel::Tab::Options), nullptr);
    // Several frames run first, so that the panel is laid out and drawn before the capture.
    Frames(5);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "devtools/references/debug_panel_options.png"));
}

}  // namespace DebugPanelTests
}  // namespace
