/*
 * Plays injected touches on three long-press widgets and compares the callbacks that arrive with
 * an expected list. Handlers made by Record append a word to seen, so one comparison checks both
 * order and count. A hold is made by running frames between Press and Lift, and its length decides
 * which words appear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/events/EventRelay.h"
#include "engine/loop/Time.h"
#include "ui/ButtonScreenFixture.h"
#include "ui/widgets/LongPressEventTrigger.h"
#include "ui/widgets/LongTap.h"
#include "ui/widgets/UIButtonLongPress.h"

namespace {
namespace LongPressTests {

using Brevant::UI::LongPressEventTrigger;
using Brevant::UI::LongTap;
using Brevant::UI::UIButtonLongPress;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UiTests::At;

class LongPressTest : public UITests::ButtonScreenFixture {
protected:
    // The closure keeps the bare pointer and the fixture's address: pass a string literal, and let
    // no connection outlive the test.
    std::function<void()> Record(const char* what) {
        return [this, what] { seen.push_back(what); };
    }
    std::vector<std::string> seen;
};

struct TapCase {
    const char* what;
    float heldSeconds;
    Engine::Vec2 moved;
    std::vector<std::string> seen;
};

TEST_F(LongPressTest, LongTapTellsATapFromALongTapByTimeAndDistance) {
    // The rows bracket both limits: {6, 8} is a distance of 10 and still a tap, while 20 along
    // either axis silences both callbacks whatever the time.
    const TapCase cases[] = {
        {"a short still tap", 0.3f, {0, 0}, {"tap"}},
        {"held still past the time", 0.6f, {0, 0}, {"long"}},
        {"released early but moved 20 pixels", 0.4f, {20, 0}, {}},
        {"held long but moved 20 pixels", 0.6f, {0, 20}, {}},
        {"moved 10 pixels only", 0.3f, {6, 8}, {"tap"}},
    };
    Engine::SceneObject* target = UiTests::AddImage(canvas, {0, 0}, {200, 200}, "Target")->GetSceneObject();
    LongTap* detector = LongTap::AddComponent(target, Record("long"), Record("tap"));
    EXPECT_EQ(LongTap::AddComponent(target, Record("long"), Record("tap")), detector) << "one per object";
    for (const TapCase& c : cases) {
        seen.clear();
        Press(At({0, 0}));
        Engine::Vec2 to = At(c.moved);
        Engine::Input::InjectTouchMove(1, to.x, to.y);
        Frames(FramesFor(c.heldSeconds) - 1);
        Lift(to);
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST_F(LongPressTest, ATriggerHeldForItsDurationRaisesTheLongPressAndNoClickEntries) {
    auto* trigger = UiTests::AddWidget<LongPressEventTrigger>(canvas, {0, 0}, {200, 200}, "Trigger");
    trigger->onPointerDown.Connect(Record("down"));
    trigger->onLongPress.Connect(Record("long"));
    trigger->On(Engine::PointerEventKind::Click,
                [this](Engine::PointerEventData&) { seen.push_back("click"); });
    // The word "entry" is in neither expected list below, so a Down handler added through On must
    // stay silent while onPointerDown reports the same press.
    trigger->On(Engine::PointerEventKind::Down,
                [this](Engine::PointerEventData&) { seen.push_back("entry"); });

    // Real time goes on while the game is paused.
    Engine::Time::SetTimeScale(0.0f);
    Press(At({0, 0}));
    Frames(FramesFor(1.0f));
    Lift(At({0, 0}));
    EXPECT_THAT(seen, ElementsAre("down", "long"));

    // The same trigger, now released early, does pass on its click: only the completed long press
    // suppressed it.
    seen.clear();
    UiTests::Tap(At({0, 0}));
    EXPECT_THAT(seen, ElementsAre("down", "click"));
}

TEST_F(LongPressTest, AButtonLongPressFiresOnceAfterItsThresholdAndTheClickStillFollows) {
    Brevant::UI::UIButton* button = AddButton(canvas, {0, 0}, "A");
    auto* longPress = button->GetSceneObject()->AddComponent<UIButtonLongPress>();
    longPress->onLongPress.Connect(Record("long"));
    Press(At({0, 0}));
    Frames(FramesFor(0.5f));
    EXPECT_THAT(seen, ElementsAre("long"));
    // Holding on past the threshold must not fire again; the release then resets the counted
    // seconds to 0 for the next press.
    Frames(FramesFor(0.1f));
    Lift(At({0, 0}));
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(seen, ElementsAre("long")) << "once per press";
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_FLOAT_EQ(longPress->longPressedSeconds, 0.0f);
}

}  // namespace LongPressTests
}  // namespace
