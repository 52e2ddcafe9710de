/*
 * Tests three small parts of the member list one by one, with no page or window around them: the
 * running name text, the page slider and the toggle button. Each part is put together by hand, its
 * child widgets assigned before Init is called. The text is then moved by stepping frames, the
 * slider gets its page count from a model built over the fixture's members and the saved filter,
 * and the toggle is worked by emitting its button's click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/loop/Loop.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "storage/kvs/KvsManager.h"
#include "scenes/teamedit/MemberListFixture.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"
#include "scenes/teamedit/memberlist/UIMemberSlider.h"
#include "scenes/teamedit/memberlist/UIScrollText.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace MemberListWidgetTests {

using Brevant::Scenes::TeamEdit::UIToggleButton;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberScrollListModel;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberSlider;
using Brevant::Scenes::TeamEdit::Parts::UIScrollText;

// Sixty of these steps make one second, which is how the frame counts below turn into distances.
constexpr float kFrame = 1.0f / 60.0f;

class MemberListWidgetsTest : public MemberListTests::MemberListFixture {};

TEST_F(MemberListWidgetsTest, AShortNameRunsOutToTheLeftAndComesBackFrom170) {
    auto* part = Engine::SceneObject::Create("ScrollText")->AddComponent<UIScrollText>();
    part->text = Engine::SceneObject::Create("Text", part->GetTransform())->AddComponent<Engine::TextWidget>();
    // The width set here, 170, is also the position the text comes back in from.
    Engine::LayoutRect::Ensure(part->text->GetSceneObject())->SetSizeDelta({170, 30});
    part->Init();
    part->SetText("A");
    ASSERT_FALSE(part->IsReturing());
    // Out at 20 units a second: a one-letter name is past its own width within a few seconds.
    float lowest = 0.0f;
    // The limit of 600 frames is 10 seconds, or 200 units at the outward speed, so a text that
    // never turns fails the test instead of hanging it. The loop ends on the very frame of the
    // turn, so the position is still exactly 170 below. `lowest` is kept because that jump hides
    // how far left the text had gone.
    for (int frame = 0; frame < 60 * 10 && !part->IsReturing(); ++frame) {
        Engine::Loop::Step(kFrame);
        lowest = std::min(lowest, part->NowPosition());
    }
    ASSERT_TRUE(part->IsReturing());
    EXPECT_LT(lowest, 0.0f);
    EXPECT_FLOAT_EQ(part->NowPosition(), 170.0f);
    // Back at 100 units a second: 1.7 seconds to reach 0, then out again.
    Engine::Loop::StepFrames(60, kFrame);
    // One second back covers 100 units: 170 - 100 = 70. The tolerance of 2 is a little over one
    // frame's 1.67 units.
    EXPECT_NEAR(part->NowPosition(), 70.0f, 2.0f);
    // 60 + 45 = 105 frames, just past the 102 that 1.7 seconds take.
    Engine::Loop::StepFrames(45, kFrame);
    EXPECT_FALSE(part->IsReturing());
}

TEST_F(MemberListWidgetsTest, TheSliderSnapsToTheNearestPageStep) {
    struct Case {
        float value;
        int pages;
        float snapped;
    };
    // With n pages there are n - 1 steps between 0 and 1. Five pages lie 0.25 apart, so 0.6 is 2.4
    // steps, rounds to 2 and gives 0.5, while 0.9 is 3.6 steps and goes up to 1. Two pages leave
    // only the two ends.
    for (const Case& c : {Case{0.6f, 5, 0.5f}, Case{0.9f, 5, 1.0f}, Case{0.1f, 5, 0.0f}, Case{0.3f, 2, 0.0f},
                          Case{0.7f, 2, 1.0f}}) {
        EXPECT_FLOAT_EQ(UIMemberSlider::SnapValue(c.value, c.pages), c.snapped) << c.value << " of " << c.pages;
    }
}

// Eleven members of costume 1, one owned: the costume filter keeps all eleven (2 pages), owned-only one.
TEST_F(MemberListWidgetsTest, TheSliderHidesUnderTwoPages) {
    master(std::vector<std::int32_t>(11, 1));
    own({1001});
    for (auto [ownedOnly, shown] : {std::pair{false, true}, std::pair{true, false}}) {
        Brevant::App::ClientData::Prefs::MemberFilter::OR filter;
        filter.constumeIds = {1};
        filter.SetIsHaveFilter(ownedOnly);
        // The filter has to be saved before the model is made, since the model isn't handed one.
        Brevant::Core::Manager::KvsManager::Instance().SetData(filter);
        UIMemberScrollListModel model(nullptr, 10, 50.0f);
        auto* part = Engine::SceneObject::Create("Slider")->AddComponent<UIMemberSlider>();
        part->slider = Engine::SceneObject::Create("Knob", part->GetTransform())->AddComponent<Engine::SliderWidget>();
        part->Init(&model);
        // Init hides the slider's own object, not the part that holds it.
        EXPECT_EQ(part->slider->GetSceneObject()->ActiveSelf(), shown) << ownedOnly;
    }
}

TEST_F(MemberListWidgetsTest, AClickLeavesTheToggleToItsActionAndTheOffButtonGreysAlone) {
    auto* toggle = Engine::SceneObject::Create("Toggle")->AddComponent<UIToggleButton>();
    toggle->on = Engine::SceneObject::Create("On", toggle->GetTransform())->AddComponent<Brevant::UI::UIButton>();
    toggle->off = Engine::SceneObject::Create("Off", toggle->GetTransform())->AddComponent<Brevant::UI::UIButton>();
    int clicks = 0;
    toggle->Init([&clicks] { ++clicks; });
    toggle->off->Clicked.Emit();
    EXPECT_EQ(clicks, 1);
    // The click only runs the action. The toggle stays off, and its off button stays on show,
    // until its owner changes the state.
    EXPECT_FALSE(toggle->Toggle());
    EXPECT_TRUE(toggle->off->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(toggle->on->GetSceneObject()->ActiveSelf());
    // A second Init replaces the action.
    int others = 0;
    toggle->Init([&others] { ++others; });
    toggle->off->Clicked.Emit();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 1);
    toggle->SetOffButtonEnabled(false);
    EXPECT_FALSE(toggle->off->Interactable());
    EXPECT_TRUE(toggle->on->Interactable());
}

}  // namespace MemberListWidgetTests
}  // namespace
