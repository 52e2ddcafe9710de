/*
 * Sends injected touches and mouse input through canvases and checks which objects get clicks,
 * drags, drops, scrolls and enter or exit events. A test builds a canvas with pictures and
 * buttons, injects input, and runs frames so that it is handled. Button clicks are counted by
 * Clicks; other events are recorded by handlers on an EventRelay. Positions are given as offsets
 * from the middle of the screen, through At or kMiddle. Tests that loop over cases destroy their
 * canvas and run a frame before the next one, so that an old canvas cannot take the next case's
 * hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/EventRelay.h"
#include "engine/events/PointerEvents.h"
#include "engine/layout/UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/IHitFilter.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "support/SettingOverrides.h"

namespace {
namespace PointerEventTests {

using Engine::Input;
using Engine::PointerEventKind;
using Engine::Vec2;

using UiTests::At;
using UiTests::kMiddle;

class PointerEventsTest : public UiTests::UiFixture {};

// Counts a button's clicks. The connected handler holds this object's address, so the counter must
// stay where it is and outlive the last click.
struct Clicks {
    int count = 0;
    explicit Clicks(Engine::ButtonWidget* button) {
        button->Clicked.Connect([this] { ++count; });
    }
};

// The image gives the button its picture and its area for hits; both components sit on the same
// scene object.
Engine::ButtonWidget* addButton(Engine::Component* parent, Vec2 offset, Vec2 size,
                                const std::string& name = "Button") {
    return UiTests::AddImage(parent, offset, size, name)
        ->GetSceneObject()
        ->AddComponent<Engine::ButtonWidget>();
}

TEST_F(PointerEventsTest, ATapClicksAndAMovePastTheThresholdDragsWithoutAClick) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    Engine::ImageWidget* panel = UiTests::AddImage(canvas, {0, 0}, {600, 600}, "Panel");
    std::vector<std::string> seen;
    auto* relay = panel->GetSceneObject()->AddComponent<Engine::EventRelay>();
    for (auto [kind, name] :
         {std::pair{PointerEventKind::BeginDrag, "begin"}, std::pair{PointerEventKind::Drag, "drag"},
          std::pair{PointerEventKind::EndDrag, "end"}, std::pair{PointerEventKind::Click, "panel click"}}) {
        // The name is copied into the handler, which outlives this loop; the shared list is held
        // by reference and must outlive the panel's events.
        relay->On(kind,
                  [&seen, name = std::string(name)](Engine::PointerEventData&) { seen.push_back(name); });
    }
    // The button is a child of the panel and lies over it, so a press here could serve either: the
    // button handles clicks, the panel's relay drags.
    Engine::ButtonWidget* button = addButton(panel, {0, 0}, {200, 100});
    Clicks clicks(button);

    UiTests::Tap(At({10, 10}));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(seen.empty()) << "the button took the click; the panel's relay saw nothing";

    Input::InjectTouchDown(1, At({0, 0}).x, At({0, 0}).y);
    // A frame follows each injected step, so that the press, the short move and the long move are
    // handled one by one.
    Frames(1);
    Input::InjectTouchMove(1, At({6, 0}).x, At({6, 0}).y);
    Frames(1);
    EXPECT_TRUE(seen.empty()) << "6 pixels is short of the threshold";
    // 40 pixels from the press is past the threshold. This one move brings both the begin and the
    // first drag, and the release brings the end.
    Input::InjectTouchMove(1, At({40, 0}).x, At({40, 0}).y);
    Frames(1);
    Input::InjectTouchUp(1, At({40, 0}).x, At({40, 0}).y);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "end"}));
    // The finger lifts at 40, still inside the 200 wide button, so it is the drag and not the
    // position that rules out a click.
    EXPECT_EQ(clicks.count, 1) << "a drag is no click";
    EXPECT_EQ(button->CurrentState(), Engine::SelectionState::Normal)
        << "the button was let go when the drag began";
}

// One move at one screen density, and whether it should begin a drag.
struct DensityCase {
    float dpi;
    float move;
    bool drags;
};

TEST_F(PointerEventsTest, TheDragThresholdIsASettingInPixelsScaledByDensity) {
    TestSupport::SettingOverrides settings;
    settings.Set("ui.drag_threshold", "8");
    // The threshold of 8 is meant for 160 dpi and grows with density: at 480 dpi it is 8 * 480 /
    // 160 = 24 pixels, so 20 is too short and 25 is enough.
    const DensityCase cases[] = {{160, 7, false}, {160, 9, true}, {480, 20, false}, {480, 25, true}};
    for (const DensityCase& c : cases) {
        Engine::Screen::SetDpi(c.dpi);
        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        bool began = false;
        auto* relay = UiTests::AddImage(canvas, {0, 0}, {400, 400})
                          ->GetSceneObject()
                          ->AddComponent<Engine::EventRelay>();
        // This handler does nothing; the test watches only BeginDrag, in the next line.
        relay->On(PointerEventKind::Drag, [](Engine::PointerEventData&) {});
        relay->On(PointerEventKind::BeginDrag, [&began](Engine::PointerEventData&) { began = true; });
        Input::InjectTouchDown(2, kMiddle.x, kMiddle.y);
        Frames(1);
        Input::InjectTouchMove(2, kMiddle.x, kMiddle.y + c.move);
        Frames(1);
        Input::InjectTouchUp(2, kMiddle.x, kMiddle.y + c.move);
        Frames(1);
        EXPECT_EQ(began, c.drags) << c.move << " pixels at " << c.dpi << " dpi";
        // The handler above refers to began, which lives for one pass of the loop, so the canvas
        // has to go before the pass ends.
        Engine::Destroy(canvas->GetSceneObject());
        Frames(1);
    }
}

TEST_F(PointerEventsTest, TwoFingersDragTwoAreasAtOnce) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    Engine::ScrollArea* areas[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The views are 400 wide and centred at -250 and 250, which leaves a gap of 100 between
        // them, so a finger can touch only one.
        Engine::ImageWidget* view = UiTests::AddImage(canvas, {i == 0 ? -250.0f : 250.0f, 0}, {400, 400});
        auto* area = view->GetSceneObject()->AddComponent<Engine::ScrollArea>();
        area->SetContent(
            UiTests::AddImage(view, {0, 0}, {400, 1200}, "Content")->GetTransform()->GetLayoutRect());
        // Unrestricted movement keeps the content from being held at its edges, and without
        // inertia it rests where the finger left it, so the positions below can be compared
        // exactly.
        area->SetMovement(Engine::ScrollMovement::Unrestricted);
        area->SetInertia(false);
        areas[i] = area;
    }
    Input::InjectTouchDown(1, At({-250, 0}).x, At({-250, 0}).y);
    Input::InjectTouchDown(2, At({250, 0}).x, At({250, 0}).y);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
        // In four steps the first finger goes up by 4 * 25 = 100 and the second down by 4 * 10 =
        // 40.
        Input::InjectTouchMove(1, At({-250, 0}).x, At({-250, 0}).y + 25.0f * step);
        Input::InjectTouchMove(2, At({250, 0}).x, At({250, 0}).y - 10.0f * step);
        Frames(1);
    }
    Input::InjectTouchUp(1, At({-250, 100}).x, At({-250, 100}).y);
    Input::InjectTouchUp(2, At({250, -40}).x, At({250, -40}).y);
    Frames(1);
    // The content has moved by the whole distance from the press, so the stretch before the drag
    // began is not lost, and neither finger has moved the other's area.
    EXPECT_EQ(areas[0]->Content()->AnchoredPosition(), (Vec2{0, 100}));
    EXPECT_EQ(areas[1]->Content()->AnchoredPosition(), (Vec2{0, -40}));
}

// The ways in which a tap is kept from the front button; they differ in what becomes of the button
// behind.
enum class Stop { GroupLetsHitsThrough, HitTestSwitchedOff, GroupNotInteractable };

// One way of stopping the tap, with the clicks expected on the front and back buttons.
struct StopCase {
    Stop stop;
    int frontClicks;
    int backClicks;
};

TEST_F(PointerEventsTest, AGroupThatLetsHitsThroughOrASwitchedOffHitTestStopsTheTap) {
    const StopCase cases[] = {
        {Stop::GroupLetsHitsThrough, 0, 1},
        {Stop::HitTestSwitchedOff, 0, 0},
        {Stop::GroupNotInteractable, 0, 0},
    };
    for (const StopCase& c : cases) {
        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        Clicks back(addButton(canvas, {0, 0}, {300, 300}, "Back"));
        Engine::LayoutRect* holder = UiTests::AddRect(canvas, "Holder");
        // The group sits on the front button's parent, so it governs the front button and not the
        // back one, which hangs directly on the canvas.
        auto* group = holder->GetSceneObject()->AddComponent<Engine::OpacityGroup>();
        Clicks front(addButton(holder, {0, 0}, {100, 100}, "Front"));
        switch (c.stop) {
            case Stop::GroupLetsHitsThrough:
                // The group's button is no longer hit at all, so the tap goes on to the one
                // behind.
                group->SetBlocksHits(false);
                break;
            case Stop::HitTestSwitchedOff:
                // This test serves the whole canvas, so neither button is found.
                canvas->GetComponent<Engine::CanvasHitTest>()->SetEnabled(false);
                break;
            case Stop::GroupNotInteractable:
                // The front button is still hit and hides the one behind, but it does not click:
                // the tap is used up with no click on either.
                group->SetInteractable(false);
                break;
        }
        UiTests::Tap(kMiddle);
        EXPECT_EQ(front.count, c.frontClicks) << static_cast<int>(c.stop);
        EXPECT_EQ(back.count, c.backClicks) << static_cast<int>(c.stop);
        Engine::Destroy(canvas->GetSceneObject());
        Frames(1);
    }
}

// The switches of one case, followed by the clicks expected from one tap on the nested button and
// one on the button beside it. nestedOn counts only when ownHitTest is set.
struct NestedCase {
    bool ownHitTest;
    bool nestedOn;
    bool rootOn;
    bool canvasOn;
    int insideClicks;
    int backClicks;
    int outsideClicks;
};

// A nested canvas over a button of its root, beside another button of the root: with a hit test of its
// own, switching it off lets taps on it through to what lies behind and leaves the root's taking theirs.
// The nested canvas itself switched off takes its button off the screen, so the taps on it go behind.
TEST_F(PointerEventsTest, ANestedCanvasWithItsOwnHitTestStopsOnlyTheTapsOnIt) {
    // In the third row the nested test is off, so the tap at -200 passes to Back while Outside
    // still clicks. In the fourth the root's test is off: Inside clicks through its own test and
    // Outside gets nothing.
    const NestedCase cases[] = {
        {false, true, true, true, 1, 0, 1},
        {true, true, true, true, 1, 0, 1},
        {true, false, true, true, 0, 1, 1},
        {true, true, false, true, 1, 0, 0},
        {true, true, true, false, 0, 1, 1},
        {false, true, true, false, 0, 1, 1},
    };
    for (const NestedCase& c : cases) {
        Engine::Canvas* root = UiTests::AddTouchCanvas();
        Clicks back(addButton(root, {-200, 0}, {200, 200}, "Back"));
        Clicks outside(addButton(root, {200, 0}, {200, 200}, "Outside"));
        Engine::LayoutRect* holder = UiTests::AddRect(root, "Nested");
        holder->SetSizeDelta({1000, 400});
        auto* nested = holder->GetSceneObject()->AddComponent<Engine::Canvas>();
        if (c.ownHitTest) {
            holder->GetSceneObject()->AddComponent<Engine::CanvasHitTest>()->SetEnabled(c.nestedOn);
        }
        // Lies inside the 200 wide Back button at the same centre, so one tap position tells which
        // of the two wins.
        Engine::ButtonWidget* insideButton = addButton(holder, {-200, 0}, {100, 100}, "Inside");
        Clicks inside(insideButton);
        root->GetComponent<Engine::CanvasHitTest>()->SetEnabled(c.rootOn);
        nested->SetEnabled(c.canvasOn);
        UiTests::Tap(At({-200, 0}));
        UiTests::Tap(At({200, 0}));
        // The switches as four digits for failure messages: 1011 is a nested hit test of its own,
        // switched off, with the rest on.
        const std::string label = std::to_string(c.ownHitTest) + std::to_string(c.nestedOn) +
                                  std::to_string(c.rootOn) + std::to_string(c.canvasOn);
        // Brings the registry up to date with the switches before its lists are read.
        Engine::GraphicRegistry::Refresh();
        const Engine::Graphic* insidePicture = insideButton->GetSceneObject()->GetComponent<Engine::Graphic>();
        bool drawn = false;
        // The search covers the lists of all canvases, since the picture may be listed under the
        // nested canvas or the root.
        for (const auto& entry : Engine::GraphicRegistry::Canvases()) {
            drawn = drawn || std::ranges::find(entry.graphics, insidePicture) != entry.graphics.end();
        }
        EXPECT_EQ(drawn, c.canvasOn) << label << ": the inside button is drawn while its canvas is on";
        EXPECT_EQ(inside.count, c.insideClicks) << label;
        EXPECT_EQ(back.count, c.backClicks) << label;
        EXPECT_EQ(outside.count, c.outsideClicks) << label;
        Engine::Destroy(root->GetSceneObject());
        Frames(1);
    }
}

TEST_F(PointerEventsTest, TheFrontCanvasWins) {
    Engine::Canvas* first = UiTests::AddTouchCanvas("First");
    Engine::Canvas* second = UiTests::AddTouchCanvas("Second");
    Clicks a(addButton(first, {0, 0}, {200, 200}, "A"));
    Clicks b(addButton(second, {0, 0}, {200, 200}, "B"));
    // The order outranks age: the first canvas comes in front although the second was made later.
    first->SetSortingOrder(5);
    UiTests::Tap(kMiddle);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 0);
    second->SetSortingOrder(6);
    // The hits are asked for directly and not through a tap, so a frame is run for the new order
    // first.
    Frames(1);
    std::vector<Engine::PointerHit> hits = Engine::CanvasHitTest::RaycastAll(kMiddle);
    // Both canvases report their button, though only the front one would get the tap.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "B") << "front-most first";
    UiTests::Tap(kMiddle);
    EXPECT_EQ(b.count, 1);
    EXPECT_EQ(a.count, 1);
}

// The front picture's left half is clear: a tap there reaches the button behind it.
TEST_F(PointerEventsTest, ClearPixelsUnderTheAlphaThresholdLetATapThrough) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    Clicks back(addButton(canvas, {0, 0}, {400, 400}, "Back"));
    auto texture = std::make_shared<Engine::Texture>(4, 4, Engine::Color32{255, 255, 255, 255});
    for (int y = 0; y < 4; ++y) {
        texture->SetPixel(0, y, {255, 255, 255, 0});
        // 40 of 255 is about 0.16, so this column is faintly visible yet still under the threshold
        // of 0.5 set below.
        texture->SetPixel(1, y, {255, 255, 255, 40});
    }
    Engine::ButtonWidget* frontButton = addButton(canvas, {0, 0}, {400, 400}, "Front");
    Clicks front(frontButton);
    auto* picture = frontButton->GetComponent<Engine::ImageWidget>();
    picture->SetSprite(Engine::Sprite::Whole(texture));
    picture->SetAlphaHitThreshold(0.5f);
    // The picture spans -200 to 200 with four texels across. -100 is a quarter of the way in,
    // where the two clear columns meet; 100 is three quarters in, where the opaque ones meet.
    UiTests::Tap(At({-100, 0}));
    EXPECT_EQ(back.count, 1);
    EXPECT_EQ(front.count, 0);
    UiTests::Tap(At({100, 0}));
    EXPECT_EQ(front.count, 1);
    // Zero switches the alpha check off, so even the texel with alpha 0 takes the tap.
    picture->SetAlphaHitThreshold(0.0f);
    UiTests::Tap(At({-100, 0}));
    EXPECT_EQ(front.count, 2) << "without a threshold the whole rectangle takes hits";
}

TEST_F(PointerEventsTest, EnterExitAndADoubleTapOnOneObject) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    Engine::ImageWidget* outer = UiTests::AddImage(canvas, {0, 0}, {400, 400}, "Outer");
    Engine::ImageWidget* inner = UiTests::AddImage(outer, {0, 0}, {100, 100}, "Inner");
    std::vector<std::string> seen;
    for (Engine::ImageWidget* image : {outer, inner}) {
        auto* relay = image->GetSceneObject()->AddComponent<Engine::EventRelay>();
        std::string name = image->Name();
        relay->On(PointerEventKind::Enter,
                  [&seen, name](Engine::PointerEventData&) { seen.push_back("enter " + name); });
        relay->On(PointerEventKind::Exit,
                  [&seen, name](Engine::PointerEventData&) { seen.push_back("exit " + name); });
    }
    int lastCount = 0;
    inner->GetSceneObject()->GetComponent<Engine::EventRelay>()->On(
        PointerEventKind::Click,
        [&lastCount](Engine::PointerEventData& data) { lastCount = data.clickCount; });
    // 150 is inside Outer, which reaches 200, but outside Inner, which reaches 50.
    Input::InjectMouseMove(At({150, 0}).x, At({150, 0}).y);
    Frames(1);
    Input::InjectMouseMove(kMiddle.x, kMiddle.y);
    Frames(1);
    Input::InjectMouseLeave();
    Frames(1);
    // Moving onto a child does not leave its parent, so Outer gets no exit until the mouse goes;
    // then the innermost object is left first.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Outer", "enter Inner", "exit Inner", "exit Outer"}));
    UiTests::Tap(kMiddle);
    UiTests::Tap(kMiddle);
    // The second tap follows the first at once on the same object, so its click carries a count of
    // 2.
    EXPECT_EQ(lastCount, 2);
}

// Turns away every hit left of the screen's middle.
class RightHalfOnly : public Engine::Component, public Engine::IHitFilter {
public:
    bool AcceptsHit(Vec2 screenPoint, const Engine::Camera* /*camera*/) const override {
        // The middle itself counts as the right half.
        return screenPoint.x >= kMiddle.x;
    }
};

TEST_F(PointerEventsTest, DropScrollCancelAFilterAndAnEventSentFromCode) {
    Engine::Canvas* canvas = UiTests::AddTouchCanvas();
    std::vector<std::string> seen;
    // Adds a handler that notes the event under a name. An object keeps one relay for several
    // kinds, so an existing one is used again. Name and kind are copied into the handler, as it is
    // called long after this function has returned.
    auto record = [&seen](Engine::Component* on, PointerEventKind kind, const std::string& name) {
        auto* relay = on->GetSceneObject()->GetComponent<Engine::EventRelay>();
        if (!relay) {
            relay = on->GetSceneObject()->AddComponent<Engine::EventRelay>();
        }
        relay->On(kind, [&seen, name, kind](Engine::PointerEventData& data) {
            seen.push_back(name + (kind == PointerEventKind::Scroll
                                       ? " " + std::to_string(int(data.scrollDelta.y))
                                       : ""));
        });
    };
    Engine::ImageWidget* source = UiTests::AddImage(canvas, {-200, 0}, {100, 100}, "Source");
    Engine::ImageWidget* target = UiTests::AddImage(canvas, {200, 0}, {100, 100}, "Target");
    record(source, PointerEventKind::Drag, "drag");
    record(source, PointerEventKind::Cancel, "cancel");
    record(source, PointerEventKind::Click, "click");
    record(target, PointerEventKind::Drop, "drop");
    record(target, PointerEventKind::Scroll, "scroll");

    Input::InjectTouchDown(1, At({-200, 0}).x, At({-200, 0}).y);
    Frames(1);
    // A single move of 400 pixels both begins the drag and brings the finger over the target.
    Input::InjectTouchMove(1, At({200, 0}).x, At({200, 0}).y);
    Frames(1);
    Input::InjectTouchUp(1, At({200, 0}).x, At({200, 0}).y);
    Frames(1);
    // The drag goes to the object that was pressed, the drop to the one under the finger at
    // release, and the source gets no click.
    EXPECT_EQ(seen, (std::vector<std::string>{"drag", "drop"})) << "dropped where the drag ended";

    seen.clear();
    Input::InjectTouchDown(1, At({-200, 0}).x, At({-200, 0}).y);
    Frames(1);
    Input::InjectTouchCancel(1);
    // A second frame gives a late click the chance to show up.
    Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"cancel"})) << "a cancelled touch clicks nothing";

    seen.clear();
    Input::InjectMouseMove(At({200, 0}).x, At({200, 0}).y);
    // The scroll carries no position; it goes to what lies under the mouse, so the move comes
    // first.
    Input::InjectScroll(0, -3);
    Frames(1);
    // Takes the mouse off the target so that it does not hover there for the rest of the test.
    Input::InjectMouseLeave();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"scroll -3"}));

    seen.clear();
    target->GetSceneObject()->AddComponent<RightHalfOnly>();
    Engine::Destroy(source->GetSceneObject());
    // Reaches from -200 to 200, across the filter's border, so one picture gives both a refused
    // and an accepted point.
    Engine::ImageWidget* wide = UiTests::AddImage(canvas, {0, -300}, {400, 100}, "Wide");
    wide->GetSceneObject()->AddComponent<RightHalfOnly>();
    Frames(1);
    EXPECT_TRUE(Engine::CanvasHitTest::RaycastAll(At({-100, -300})).empty()) << "the filter turned it away";
    EXPECT_EQ(Engine::CanvasHitTest::RaycastAll(At({100, -300})).size(), 1u);
    // The region has no picture of its own; its filter is there for the image below it.
    Engine::LayoutRect* region = UiTests::AddRect(canvas, "Region");
    UiTests::AddImage(region, {0, -450}, {400, 100}, "Below");
    region->GetSceneObject()->AddComponent<RightHalfOnly>();
    // The filter was added above an image already in place, so the change is announced before the
    // next frame and hit check.
    Engine::Canvas::StructureChanged();
    Frames(1);
    EXPECT_TRUE(Engine::CanvasHitTest::RaycastAll(At({-100, -450})).empty())
        << "a filter above a graphic turns its hits away too";
    EXPECT_EQ(Engine::CanvasHitTest::RaycastAll(At({100, -450})).size(), 1u);

    Engine::ButtonWidget* button = addButton(canvas, {0, 300}, {100, 100});
    Clicks clicks(button);
    Engine::SceneObject* inner = UiTests::AddImage(button, {0, 0}, {50, 50}, "Inner")->GetSceneObject();
    // No pointer is involved: the event is made here and handed straight to the handlers.
    Engine::PointerEventData data;
    // The search starts at the inner image, which handles no clicks, and climbs to the button. The
    // object that took the event is returned.
    EXPECT_EQ(Engine::PointerEvents::ExecuteHierarchy<Engine::IPointerClick>(
                  inner, data, &Engine::IPointerClick::OnPointerClick),
              button->GetSceneObject())
        << "sent from code to the first handler up from the object";
    EXPECT_EQ(clicks.count, 1);
}

}  // namespace PointerEventTests
}  // namespace
