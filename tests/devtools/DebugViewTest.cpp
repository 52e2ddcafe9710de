/*
 * Checks the on-screen debug read-out: a combo slider with its text, and a text that puts memory
 * and frame figures above whatever the play supplies. The tests either wire bare widgets to a view
 * through make(), give it none, or instantiate the real template. Formatting is tested through the
 * static MemoryText and FrameText, which need no view. Show is driven with engine frames where the
 * interval between memory readings matters, and its figures then come from a scripted plugin that
 * has to be installed before the first Show.
 */
#include "devtools/DebugView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devtools/DebugViewTemplate.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "platform/nativeutil/NativeUtilPlugin.h"
#include "support/EngineFixture.h"

namespace {
namespace DebugViewTests {

using Brevant::Support::DebugView;

class DebugViewTest : public TestSupport::EngineFixture {
protected:
    // Each widget goes on a scene object of its own and straight into the view's field, so no
    // template is involved. Every call gives a fresh view, which keeps one loop case from seeing
    // the slider value of the case before.
    DebugView* make() {
        auto* view = Engine::SceneObject::Create("DebugView")->AddComponent<DebugView>();
        view->_debug_ComboTimer =
            Engine::Ref<Engine::SliderWidget>(Engine::SceneObject::Create("ComboTimer")->AddComponent<Engine::SliderWidget>());
        view->_debug_ComboTimerText =
            Engine::Ref<Engine::TextWidget>(Engine::SceneObject::Create("ComboText")->AddComponent<Engine::TextWidget>());
        view->_debug_MemoryText =
            Engine::Ref<Engine::TextWidget>(Engine::SceneObject::Create("MemoryText")->AddComponent<Engine::TextWidget>());
        return view;
    }
};

TEST_F(DebugViewTest, TheComboSliderShowsTheRatioOnlyOnceTimeHasPassed) {
    struct Case {
        float passed, ratio, shown;
    };
    // With no time passed the slider stays at 0 although a ratio of 0.5 is given; with 0.75 passed
    // it shows the ratio, 0.25.
    for (const Case& c : {Case{0.0f, 0.5f, 0.0f}, Case{0.75f, 0.25f, 0.25f}}) {
        DebugView* view = make();
        view->SetComboTimer(c.passed, c.ratio, 3.0f);
        EXPECT_FLOAT_EQ(view->_debug_ComboTimer->Value(), c.shown) << c.passed;
    }
    DebugView* view = make();
    view->SetComboTimer(0.75f, 0.25f, 3.0f);
    EXPECT_EQ(view->_debug_ComboTimerText->Text(), "Combo : 0.75 / 3");
    view->SetDebugText("score 10");
    EXPECT_EQ(view->_debug_MemoryText->Text(), "score 10");
}

TEST_F(DebugViewTest, AViewWithoutItsPartsIgnoresWhatItIsFed) {
    auto* view = Engine::SceneObject::Create("Bare")->AddComponent<DebugView>();
    // Nothing is asserted here: the test passes if both calls return while the three widget
    // references are unset.
    view->SetComboTimer(1.0f, 0.5f, 2.0f);
    view->SetDebugText("nothing to show it on");
}

TEST_F(DebugViewTest, TheMemoryAndFrameFiguresReadInKilobytesWithTheirShareAndFramesASecond) {
    struct Case {
        std::optional<std::int64_t> used, system;
        const char* shown;
    };
    // The share is used over system, to one decimal: 512000 / 2048000 is 25.0% and 1 / 3 is 33.3%.
    // It is left out when either figure is unknown, and also when system is a known 0, which would
    // be a division by zero.
    for (const Case& c : {Case{512000, 2048000, "Memory 512000 KB / 2048000 KB (25.0%)"},
                          Case{1, 3, "Memory 1 KB / 3 KB (33.3%)"},
                          Case{std::nullopt, 2048000, "Memory ? KB / 2048000 KB"},
                          Case{4096, std::nullopt, "Memory 4096 KB / ? KB"},
                          Case{4096, 0, "Memory 4096 KB / 0 KB"}}) {
        EXPECT_EQ(DebugView::MemoryText(c.used, c.system), c.shown);
    }
    // The rate comes from the first argument, a frame's length in seconds: 1 / 0.04 = 25. The
    // milliseconds are the second argument alone, rounded to one decimal, so 3.26 reads 3.3
    // whatever the rate.
    EXPECT_EQ(DebugView::FrameText(1.0f / 60.0f, 3.26), "FPS 60.0  Frame 3.3 ms");
    EXPECT_EQ(DebugView::FrameText(0.04f, 41.0), "FPS 25.0  Frame 41.0 ms");
    EXPECT_EQ(DebugView::FrameText(0.0f, 0.0), "FPS 0.0  Frame 0.0 ms") << "a frame of no length";
}

// The template's view has its three parts and draws over the screen without taking its taps; a frame of
// the play shows the combo window's passed time and, under the process's figures, the play's text.
TEST_F(DebugViewTest, TheTemplatesViewShowsAFrameOfThePlayUnderTheProcesssFigures) {
    Engine::SceneObject* root = Brevant::Support::DebugViewTemplate::Make()->Instantiate();
    auto* view = root->GetComponent<DebugView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_debug_ComboTimer && view->_debug_ComboTimerText && view->_debug_MemoryText);
    ASSERT_NE(root->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Engine::CanvasHitTest>(), nullptr) << "the read-out takes no taps";
    Brevant::Scenes::Puzzle::PuzzleDebugFigures figures;
    // The passed time is the length less the rest, 2.0 - 1.5 = 0.5, hence "0.5 / 2" in the text
    // below.
    figures.comboLength = 2.0f;
    figures.comboRestTime = 1.5f;
    figures.comboRate = 0.25f;
    figures.text = "Score 120\nBlocks 45";
    view->Show(figures);
    EXPECT_FLOAT_EQ(view->_debug_ComboTimer->Value(), 0.25f);
    EXPECT_EQ(view->_debug_ComboTimerText->Text(), "Combo : 0.5 / 2");
    const std::string shown = view->_debug_MemoryText->Text();
    // A search backwards from position 0 can match only there, so this tests how the text starts.
    EXPECT_EQ(shown.rfind("Memory ", 0), 0u) << shown;
    const std::size_t frame = shown.find("\nFPS ");
    ASSERT_NE(frame, std::string::npos) << shown;
    // The search starts after the newline that frame points at and so finds the end of the FPS
    // line; what follows must be the play's text and nothing else.
    EXPECT_EQ(shown.substr(shown.find('\n', frame + 1)), "\nScore 120\nBlocks 45") << shown;
}

// The device is asked for the memory figures once a second, not every frame; a figure it refuses shows
// as unknown until the next reading.
TEST_F(DebugViewTest, TheMemoryIsReadOnceASecondAndARefusedFigureShowsUnknown) {
    auto plugin = std::make_shared<Platform::LocalNativeUtilPlugin>();
    plugin->Script("getUsedMemorySize", std::int64_t{256000});
    plugin->Script("getSystemMemorySize", std::int64_t{1024000});
    Platform::NativeUtilPlugin::Install(plugin);
    // Counts requests for the used figure over the plugin's whole life, so one call stands for one
    // reading.
    const auto asked = [&plugin] {
        return std::count_if(plugin->Calls().begin(), plugin->Calls().end(),
                             [](const auto& call) { return call.method == "getUsedMemorySize"; });
    };
    const auto firstLine = [](const DebugView& view) {
        const std::string text = view._debug_MemoryText->Text();
        return text.substr(0, text.find('\n'));
    };
    DebugView* view = make();
    // Thirty frames are half a second at 60 a second, within the interval of the first reading.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        view->Show({});
    }
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(firstLine(*view), "Memory 256000 KB / 1024000 KB (25.0%)");
    // Frames 31 to 70 cross the one-second mark once, so the single failure meets the second
    // reading and no third one hides it. The system figure still answers.
    plugin->FailNext("getUsedMemorySize");
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        view->Show({});
    }
    EXPECT_EQ(firstLine(*view), "Memory ? KB / 1024000 KB");
    plugin->Script("getUsedMemorySize", std::int64_t{512000});
    // One frame a full second long makes the next reading due at once.
    Frames(1, 1.0f);
    view->Show({});
    EXPECT_EQ(firstLine(*view), "Memory 512000 KB / 1024000 KB (50.0%)");
}

}  // namespace DebugViewTests
}  // namespace
