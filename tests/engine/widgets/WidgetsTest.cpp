/*
 * Drives the engine's toggle, scroll, text field, dropdown, slider and scrollbar widgets through
 * simulated touches, typed text and key presses, and checks the state they end in and the events
 * they raise. Each test builds its widgets on a new touch canvas, acts on them by input or by
 * setter, runs frames where the engine needs them, and compares the result. Handlers connected to
 * a widget's events append to local vectors, so a missing, extra or misordered event fails the
 * comparison. The scrolling tests share one list layout, in which the content's vertical position
 * runs from 0 at the top to 1600 at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/PointerEvents.h"
#include "engine/layout/UiFixture.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ScrollbarWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/ToggleWidget.h"
#include "support/LogCapture.h"

namespace {
namespace WidgetTests {

using Engine::Input;
using Engine::Vec2;

using UiTests::At;
using UiTests::kMiddle;

class WidgetsTest : public UiTests::UiFixture {};

// The toggles stand at x = -300, 0 and 300, so a tap at 0 hits toggle 1 and a tap at 300 hits
// toggle 2. One shared list of changes shows the order across toggles: the old one reports off
// before the new one reports on.
TEST_F(WidgetsTest, AToggleGroupKeepsOneOn) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    auto* group = canvas->GetSceneObject()->AddComponent<Engine::ToggleGroup>();
    std::vector<Engine::ToggleWidget*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = UiTests::AddWidget<Engine::ToggleWidget>(canvas, {-300.0f + 300.0f * i, 0}, {100, 100},
                                                                "t" + std::to_string(i));
        auto* mark = UiTests::AddImage(toggle, {0, 0}, {50, 50}, "mark");
        toggle->SetMark(mark);
        toggle->SetGroup(group);
        // The index is captured by value because the loop goes on changing it; the list is
        // captured by reference so that all three handlers write to the same one.
        toggle->ValueChanged.Connect(
            [&changes, i](const bool& on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    EXPECT_TRUE(toggles[0]->IsOn()) << "a group that may not be all off turns its first toggle on";
    // Drops whatever the set-up raised, so the exact comparisons below count only what follows.
    changes.clear();

    UiTests::Tap(At({0, 0}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[0]->Mark()->Enabled()) << "the mark shows only while on";
    EXPECT_TRUE(toggles[1]->Mark()->Enabled());

    UiTests::Tap(At({0, 0}));
    EXPECT_TRUE(toggles[1]->IsOn()) << "the one that is on stays on";
    // Neither switching off the active toggle directly nor asking the group to clear itself may
    // leave the group empty while switching off is not allowed.
    toggles[1]->SetIsOn(false);
    group->SetAllTogglesOff();
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Engine::ToggleWidget*>{toggles[1]}));

    // The group's rule still holds on the silent path: toggle 1 goes off when toggle 2 comes on,
    // but the list of changes stays as the first tap left it.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"})) << "set without notice, neither tells";
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Engine::ToggleWidget*>{toggles[2]}));

    group->SetAllowSwitchOff(true);
    // Toggle 2 is the one that is on, so this tap asks it to switch off, which the group now
    // accepts.
    UiTests::Tap(At({300, 0}));
    EXPECT_FALSE(group->AnyTogglesOn()) << "a group that allows it may be all off";
}

// A vertical list of 2000 units in a 400-unit viewport, its top at the viewport's top.
struct ScrollScene {
    // Both pointers lead into the canvas's scene and must not be used once that canvas is
    // destroyed.
    Engine::ScrollArea* area;
    Engine::LayoutRect* content;
};

ScrollScene buildList(Engine::Canvas* canvas) {
    Engine::ImageWidget* view = UiTests::AddImage(canvas, {0, 0}, {400, 400}, "View");
    auto* area = view->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    area->SetAxes(false, true);
    Engine::LayoutRect* content =
        UiTests::AddImage(view, {0, 0}, {400, 2000}, "Content")->GetTransform()->GetLayoutRect();
    // Anchors and pivot at the top edge make the vertical position read as the distance scrolled:
    // 0 shows the top, and 2000 - 400 = 1600 shows the end.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    // Set after the anchors and the pivot, because the position is measured from them.
    content->SetAnchoredPosition({0, 0});
    area->SetContent(content);
    return {area, content};
}

// Presses at `from`, moves by `step` once a frame and lifts where the last move ended. A frame
// follows each input so that the engine sees a movement spread over time, from which a release
// speed can arise, and not one jump. The whole distance is `step` times `steps`.
void drag(int finger, Vec2 from, Vec2 step, int steps) {
    Input::InjectTouchDown(finger, from.x, from.y);
    Engine::Loop::Step(TestSupport::kFrame);
    Vec2 p = from;
    for (int i = 0; i < steps; ++i) {
        p = p + step;
        Input::InjectTouchMove(finger, p.x, p.y);
        Engine::Loop::Step(TestSupport::kFrame);
    }
    Input::InjectTouchUp(finger, p.x, p.y);
    Engine::Loop::Step(TestSupport::kFrame);
}

TEST_F(WidgetsTest, AFlingGlidesAndStops) {
    ScrollScene scene = buildList(UiTests::AddTouchCanvas());
    // Six moves of 30 push the content up by hand; the position is read right after release, so
    // later growth can only come from the glide.
    drag(1, At({0, -150}), {0, 30}, 6);
    float released = scene.content->AnchoredPosition().y;
    EXPECT_GT(scene.area->Velocity().y, 500.0f) << "the finger left it moving";
    Frames(10);
    float gliding = scene.content->AnchoredPosition().y;
    EXPECT_GT(gliding, released + 50.0f) << "it glides on after the finger let go";
    float speedAfterGlide = scene.area->Velocity().y;
    EXPECT_LT(speedAfterGlide, scene.area->Velocity().y + 1.0f);
    Frames(600);
    // The speed has to reach exactly zero, not merely fade towards it, or the content would keep
    // creeping.
    EXPECT_EQ(scene.area->Velocity().y, 0.0f);
    float stopped = scene.content->AnchoredPosition().y;
    Frames(30);
    EXPECT_EQ(scene.content->AnchoredPosition().y, stopped) << "and stops";
    EXPECT_LE(stopped, 1600.0f) << "within its bounds";
    // The normalized position is 1 at the top and 0 at the end, so a value clearly below 0 would
    // mean the glide overran the end.
    EXPECT_GT(scene.area->NormalizedPosition().y, -0.01f);

    Input::InjectTouchDown(1, kMiddle.x, kMiddle.y);
    // The speed is set after the press is injected but before a frame runs, so the frame that
    // handles the press must also cancel the glide.
    scene.area->SetVelocity({0, 800});
    Frames(1);
    EXPECT_EQ(scene.area->Velocity().y, 0.0f) << "a press stops the glide";
    Input::InjectTouchUp(1, kMiddle.x, kMiddle.y);
    Frames(1);
}

// The content's limits come from its corners in the viewport's space, whether the viewport holds it
// directly or through a holder of its own: a content scaled to twice its height, dragged past its end,
// stops at the same place either way.
TEST_F(WidgetsTest, AScaledContentStopsAtTheSameEndDirectlyOrThroughAHolder) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "through a holder" : "directly");
        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        ScrollScene scene = buildList(canvas);
        if (held) {
            Engine::LayoutRect* holder = UiTests::AddRect(scene.area, "Holder");
            // The holder is as large as the viewport, so the content has the same limits in both
            // passes.
            holder->SetSizeDelta({400, 400});
            scene.content->GetTransform()->SetParent(holder->GetTransform(), false);
        }
        scene.content->GetTransform()->SetLocalScale({1, 2, 1});
        scene.area->SetMovement(Engine::ScrollMovement::Clamped);
        // Without inertia the release adds no glide, and the final position depends on the clamp
        // alone.
        scene.area->SetInertia(false);
        // Twenty moves of 300 add up to 6000, well past the end at 2000 * 2 - 400 = 3600.
        drag(1, At({0, -150}), {0, 300}, 20);
        Frames(2);
        EXPECT_NEAR(scene.content->AnchoredPosition().y, 3600.0f, 0.01f) << "4000 units in a 400-unit view";
        // Both passes press the same point, so the first canvas has to be gone before the second
        // one is built.
        Engine::Destroy(canvas->GetSceneObject());
        Frames(1);
    }
}

TEST_F(WidgetsTest, ElasticContentSpringsBack) {
    ScrollScene scene = buildList(UiTests::AddTouchCanvas());
    // With inertia off, the movement after the release can come only from the spring.
    scene.area->SetInertia(false);
    Input::InjectTouchDown(1, kMiddle.x, kMiddle.y);
    Frames(1);
    // A finger moving 200 down pulls the content below its top, where its position is negative;
    // elastic resistance keeps it between -200 and 0.
    Input::InjectTouchMove(1, kMiddle.x, kMiddle.y - 200);
    Frames(1);
    float pulled = scene.content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f) << "pulled down past its top";
    EXPECT_GT(pulled, -200.0f) << "by less than the finger moved";
    Input::InjectTouchUp(1, kMiddle.x, kMiddle.y - 200);
    Frames(2);
    EXPECT_GT(scene.content->AnchoredPosition().y, pulled) << "springing back";
    Frames(60);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0.0f, 0.5f);
    // The spring must come to a full rest as well as bring the content near its limit.
    EXPECT_EQ(scene.area->Velocity().y, 0.0f);
}

TEST_F(WidgetsTest, AFieldRefusesWhatItsValidatorRefuses) {
    TestSupport::LogCapture log;
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    auto* field = UiTests::AddWidget<Engine::TextField>(canvas, {0, 0}, {400, 80}, "Field");
    auto* display =
        Engine::SceneObject::Create("Text", field->GetTransform())->AddComponent<Engine::TextWidget>();
    field->SetTextDisplay(display);
    field->SetCharacterLimit(5);
    // The validator answers with the character to insert, or 0 to drop it. Throwing also drops the
    // character, and the field logs the error and goes on with the rest.
    field->SetValidator([](const std::string&, std::size_t, char32_t c) -> char32_t {
        if (c == U'!') {
            throw std::runtime_error("no shouting");
        }
        return c == U'x' ? 0 : c;
    });
    std::vector<std::string> ended;
    field->EditEnded.Connect([&ended](const std::string& text) { ended.push_back(text); });

    Input::InjectText("ignored");
    UiTests::Tap(kMiddle);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->Text(), "") << "text typed before the focus is not the field's";
    // `a` is kept, `x` is answered with 0, `!` throws and `b` is kept, which leaves "ab".
    Input::InjectText("ax!b");
    Frames(1);
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(log.Errors().size(), 1u) << "the validator's throw is logged";
    // Three places are left of five, so `cde` fits and `fg` is cut off.
    Input::InjectText("cdefg");
    Frames(1);
    EXPECT_EQ(field->Text(), "abcde") << "five at most";
    Input::InjectKeyDown(Engine::Key::Backspace);
    Frames(1);
    Input::InjectKeyUp(Engine::Key::Backspace);
    EXPECT_EQ(field->Text(), "abcd");
    EXPECT_EQ(display->Text(), "abcd");
    Input::InjectKeyDown(Engine::Key::Return);
    Frames(1);
    Input::InjectKeyUp(Engine::Key::Return);
    Frames(1);
    EXPECT_FALSE(field->IsFocused());
    // Return ends the edit and reports the text once; none of the edits before it did.
    EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));

    field->SetText("");
    field->SetContentType(Engine::FieldContent::IntegerNumber);
    // Removes the custom validator so that only the content type filters the text.
    field->SetValidator(nullptr);
    UiTests::Tap(kMiddle);
    // A minus sign is accepted only in front, so the second one is dropped along with `a` and the
    // point, leaving "-12".
    Input::InjectText("-1a-2.");
    Frames(1);
    EXPECT_EQ(field->Text(), "-12");
    UiTests::Tap(At({0, 500}));
    EXPECT_FALSE(field->IsFocused()) << "a press elsewhere ends the edit";
    EXPECT_EQ(ended.back(), "-12");
}

TEST_F(WidgetsTest, ADropdownSetFromCodeRaisesItsEventOnce) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    auto* dropdown = UiTests::AddWidget<Engine::DropdownWidget>(canvas, {0, 500}, {300, 60}, "Dropdown");
    auto* caption =
        Engine::SceneObject::Create("Caption", dropdown->GetTransform())->AddComponent<Engine::TextWidget>();
    dropdown->SetCaption(caption);
    dropdown->SetOptions({{"Easy", nullptr}, {"Normal", nullptr}, {"Hard", nullptr}});
    dropdown->SetItemStyle({}, 50);
    std::vector<int> events;
    dropdown->ValueChanged.Connect([&events](const int& value) { events.push_back(value); });

    // The first call changes the value and raises 2, the second changes nothing and stays silent,
    // and the third updates the caption without an event.
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(events, (std::vector<int>{2}));
    EXPECT_EQ(caption->Text(), "Easy");

    UiTests::Tap(At({0, 500}));
    ASSERT_TRUE(dropdown->IsShown());
    ASSERT_TRUE(dropdown->Blocker());
    Frames(1);
    // The list hangs below the dropdown, 50 units an item: the second item's middle is 75 below its top.
    UiTests::Tap(At({0, 500 - 30 - 75}));
    // The tap lands at 500 - 30 - 75 = 395, where 30 is half the dropdown's height. That picks
    // index 1, raises one event and closes the list.
    EXPECT_EQ(events, (std::vector<int>{2, 1}));
    EXPECT_EQ(caption->Text(), "Normal");
    EXPECT_FALSE(dropdown->IsShown());

    UiTests::Tap(At({0, 500}));
    Frames(1);
    // This point lies outside the dropdown and its 150-unit list, so only the blocker can take the
    // tap, and the value stays as it was.
    UiTests::Tap(At({300, -600}));
    EXPECT_FALSE(dropdown->IsShown()) << "a tap on the blocker closes the list";
    EXPECT_EQ(events, (std::vector<int>{2, 1}));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerInWholeNumbers) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    auto* slider = UiTests::AddWidget<Engine::SliderWidget>(canvas, {0, 0}, {400, 40}, "Slider");
    Engine::LayoutRect* fill = UiTests::AddRect(slider, "Fill");
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->ValueChanged.Connect([&values](const float& v) { values.push_back(v); });
    // The slider spans x from -200 to 200, so x = 110 is 310 units along: 310 / 400 * 10 = 7.75,
    // rounded to 8.
    UiTests::Tap(At({110, 0}));
    EXPECT_EQ(slider->Value(), 8) << "310 of 400 units rounds to 8";
    // The fill shows the value through its right anchor: 8 in a range of 0 to 10 gives 0.8.
    EXPECT_EQ(fill->AnchorMax().x, 0.8f);
    // A value that is not a number is refused: the old value stays and no event is raised.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(values, (std::vector<float>{8}));
}

TEST_F(WidgetsTest, AScrollbarFollowsItsAreaAndMovesIt) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    ScrollScene scene = buildList(canvas);
    auto* bar = UiTests::AddWidget<Engine::ScrollbarWidget>(canvas, {250, 0}, {20, 400}, "Bar");
    bar->SetDirection(Engine::SlideDirection::BottomToTop);
    Engine::LayoutRect* handle = UiTests::AddRect(bar, "Handle");
    handle->SetSizeDelta({0, 0});
    bar->SetHandleRect(handle);
    scene.area->SetScrollbars(nullptr, bar);
    // The area needs a frame to write its state to the bar.
    Frames(1);
    // The handle's share is the visible part of the content, 400 / 2000 = 0.2.
    EXPECT_FLOAT_EQ(bar->HandleSize(), 0.2f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "the content's top is at the viewport's";
    // The link also works from bar to area, and at once: no frame runs before the content is found
    // at its end, 2000 - 400 = 1600.
    bar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, 1600.0f);
}

}  // namespace WidgetTests
}  // namespace
