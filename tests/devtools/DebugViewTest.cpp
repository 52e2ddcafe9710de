#include "devtools/DebugView.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "support/EngineFixture.h"

namespace {
namespace DebugViewTests {

using Brevant::Support::DebugView;

class DebugViewTest : public TestSupport::EngineFixture {
protected:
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
    view->SetComboTimer(1.0f, 0.5f, 2.0f);
    view->SetDebugText("nothing to show it on");
}

}  // namespace DebugViewTests
}  // namespace
