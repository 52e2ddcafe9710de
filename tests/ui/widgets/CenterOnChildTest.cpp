/*
 * Drives a widget that brings one child of a scroll area to the middle of the view after a swipe,
 * a fling or a direct request. The fixture builds the view, its content and the children, and a
 * test calls Init before it asks for a move. Animated moves need frames to play out, while a jump
 * lands within the call. The helpers turn a child's index into an offset along the scroll axis, so
 * rows and columns share the same checks. A counter fed by the finish callback tells how many
 * moves have ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "support/EngineFixture.h"
#include "ui/widgets/CenterOnChild.h"

namespace UITests {
namespace {
namespace CenterOnChildTests {

using Brevant::UI::CenterOnChild;

// The view has this size too, so a centred child fills it exactly.
constexpr float kChild = 200.0f;
// The move itself takes 0.2 x 60 = 12 frames, which leaves 8 to spare.
constexpr int kMoveFrames = 20;  // past the 0.2 s move at 60 frames a second

// A scroll area over a row (or a column) of five children, each 200 along the axis.
class CenterOnChildTest : public TestSupport::EngineFixture {
protected:
    // May run several times in one test: each call makes a new set of objects and points area,
    // contentRect and center at it. Init is left to the test, so that settings such as the catch
    // speed can be changed first. The finished counter is not reset here.
    void build(bool vertical = false, int children = 5) {
        Engine::SceneObject* view = Engine::SceneObject::Create("View");
        Engine::LayoutRect::Ensure(view)->SetSize(kChild, kChild);
        area = view->AddComponent<Engine::ScrollArea>();
        area->SetAxes(!vertical, vertical);
        Engine::SceneObject* content = Engine::SceneObject::Create("Content", view->GetTransform());
        contentRect = Engine::LayoutRect::Ensure(content);
        area->SetContent(contentRect);
        if (vertical) {
            content->AddComponent<Engine::ColumnLayout>();
        } else {
            content->AddComponent<Engine::RowLayout>();
        }
        addChildren(children);
        center = view->AddComponent<CenterOnChild>();
        center->scrollRect = area;
        center->onFinished = [this] { ++finished; };
        this->vertical = vertical;
    }

    void addChildren(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* child = Engine::SceneObject::Create("Child", contentRect->GetTransform());
            Engine::LayoutRect::Ensure(child)->SetSize(kChild, kChild);
            child->AddComponent<Engine::LayoutSizes>()->SetPreferredSize(kChild, kChild);
        }
    }

    // The content offset that centres child i.
    float stop(int i) const { return vertical ? kChild / 2 + i * kChild : -(kChild / 2 + i * kChild); }
    // Uses the same sign as stop. Child 2 is centred at -500 in a row and at +500 in a column:
    // half a child, 100, plus 2 x 200.
    float offset() const {
        return vertical ? contentRect->AnchoredPosition().y : contentRect->AnchoredPosition().x;
    }
    // Sets the other axis to 0, so the content moves along the scroll axis alone.
    void setOffset(float at) {
        contentRect->SetAnchoredPosition(vertical ? Engine::Vec2{0.0f, at} : Engine::Vec2{at, 0.0f});
    }
    // Toward the next child by `children` widths, let go at `speed` along the axis.
    void swipe(float children, float speed = 0.0f) {
        center->mouseDownStart();
        // Content moves against the index in a row and with it in a column. The distance is turned
        // by this sign but the speed is not: a fling toward the next child needs a negative speed
        // in a row.
        const float toward = vertical ? 1.0f : -1.0f;
        setOffset(offset() + toward * children * kChild);
        // The speed has to be in place before the drag ends, because the widget takes over from
        // mouseDownEnd on.
        area->SetVelocity(vertical ? Engine::Vec2{0.0f, speed} : Engine::Vec2{speed, 0.0f});
        center->mouseDownEnd();
    }

    Engine::ScrollArea* area = nullptr;
    Engine::LayoutRect* contentRect = nullptr;
    CenterOnChild* center = nullptr;
    bool vertical = false;
    // Jumps count as well as animated moves, so tests set this back to 0 after placing the
    // starting child.
    int finished = 0;
};

// The direction of a short swipe decides, not the nearest child. From child 0 in a row, a quarter
// swipe takes the offset from -100 to -150, still nearest to child 0, yet the move ends at child
// 1, at -300.
TEST_F(CenterOnChildTest, ASwipeUnderHalfAChildMovesExactlyOneChildEitherWay) {
    const struct {
        bool vertical;
        int from;
        float children;
        int to;
    } cases[] = {
        {false, 0, 0.25f, 1},
        {false, 2, -0.25f, 1},
        {true, 0, 0.25f, 1},
        {true, 3, -0.4f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "vertical " << c.vertical << " from " << c.from << " by " << c.children);
        build(c.vertical);
        center->Init();
        center->CenterOnNoAnim(c.from);
        finished = 0;
        swipe(c.children);
        // One frame is well short of the whole move, so the widget must still report that it is
        // centring.
        Frames(1);
        EXPECT_TRUE(center->GetIsCentering());
        Frames(kMoveFrames);
        EXPECT_EQ(center->GetCenterNo(), c.to);
        EXPECT_FLOAT_EQ(offset(), stop(c.to));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(center->GetIsCentering());
    }
}

TEST_F(CenterOnChildTest, ALongFlingGlidesAndIsCaughtOnceSlowAtTheNearestChild) {
    build();
    center->fStopScrollVelocity = 100.0f;
    center->Init();
    center->CenterOnNoAnim(0);
    finished = 0;
    // Two children is too far for the one-child rule, and 400 is above the catch speed of 100, so
    // the content is left to glide.
    swipe(2.0f, -400.0f);
    float speedBefore = std::fabs(area->Velocity().x);
    int frames = 0;
    // A speed of exactly 0 marks the catch. The limit of 600 frames keeps a glide that never stops
    // from hanging the test, and speedBefore ends up as the speed just before the frame that
    // caught it.
    while (area->Velocity().x != 0.0f && frames < 600) {
        speedBefore = std::fabs(area->Velocity().x);
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 600);
    EXPECT_GT(frames, 10) << "glides while faster than the catch speed";
    EXPECT_LE(speedBefore, 100.0f) << "caught on the first frame it was slow enough";
    const float caughtAt = offset();
    // The reverse of stop for a row: an offset of -640 gives (640 - 100) / 200 = 2.7, which rounds
    // to child 3. The clamp covers a glide that ran beyond the first or last child.
    const int nearest = std::clamp(static_cast<int>(std::lround((-caughtAt - kChild / 2) / kChild)), 0, 4);
    // The catch only starts the move to the child; the callback comes when that move ends.
    EXPECT_EQ(finished, 0);
    Frames(kMoveFrames);
    EXPECT_EQ(center->GetCenterNo(), nearest);
    EXPECT_FLOAT_EQ(offset(), stop(nearest));
    EXPECT_EQ(finished, 1);
}

TEST_F(CenterOnChildTest, MovesAreClampedToTheChildrenAndEachRaisesOnFinished) {
    build();
    center->Init();
    center->CenterOnNoAnim(2);
    const struct {
        int asked;
        int reached;
    } cases[] = {{-3, 0}, {2, 2}, {99, 4}};
    // Each case starts where the one before ended, so child 2 is reached from child 0 and is a
    // real move. The last case leaves child 4 centred, which the CenterOnNext call below relies
    // on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        finished = 0;
        center->CenterOn(c.asked);
        Frames(kMoveFrames);
        EXPECT_EQ(center->GetCenterNo(), c.reached);
        EXPECT_FLOAT_EQ(offset(), stop(c.reached));
        EXPECT_EQ(finished, 1);
    }
    finished = 0;
    center->CenterOnNext();
    Frames(kMoveFrames);
    EXPECT_EQ(center->GetCenterNo(), 4) << "nothing past the last";
    EXPECT_EQ(finished, 1) << "the move still runs and ends";
    center->CenterOnBack();
    Frames(kMoveFrames);
    EXPECT_EQ(center->GetCenterNo(), 3);
}

TEST_F(CenterOnChildTest, CentringOnAChildByItsTransformAndWithoutAnimation) {
    build();
    center->Init();
    Engine::Transform* third = contentRect->GetTransform()->GetChild(2);
    center->CenterOnNoAnim(third);
    EXPECT_EQ(finished, 1) << "at once";
    EXPECT_FLOAT_EQ(offset(), stop(2));
    EXPECT_EQ(center->GetCenterObj(), third->GetSceneObject());

    // This object is not a child of the content. Both calls must leave child 2 centred and must
    // not raise the callback, so the count stays at the 1 from the jump.
    Engine::SceneObject* stranger = Engine::SceneObject::Create("Stranger");
    center->CenterOn(stranger->GetTransform());
    center->CenterOnNoAnim(stranger->GetTransform());
    Frames(kMoveFrames);
    EXPECT_EQ(center->GetCenterNo(), 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(CenterOnChildTest, DraggingPastAnEndSnapsToItsChildAndEndsTheDrag) {
    const struct {
        int from;
        float children;
        int end;
    } cases[] = {{0, -0.5f, 0}, {4, 0.75f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        build();
        center->Init();
        center->CenterOnNoAnim(c.from);
        center->mouseDownStart();
        // From child 0 the offset goes from -100 to 0, and from child 4 it goes from -900 to
        // -1050, both beyond the end stops.
        setOffset(offset() - c.children * kChild);
        // mouseDownEnd is not called: the widget itself must end the drag and put the content back
        // within this one frame.
        Frames(1);
        EXPECT_FLOAT_EQ(offset(), stop(c.end));
        EXPECT_FALSE(center->GetIsCentering()) << "the drag has ended";
        EXPECT_EQ(area->Velocity().x, 0.0f);
    }
}

TEST_F(CenterOnChildTest, AnEmptyContentStaysInactiveUntilReInit) {
    build(false, 0);
    center->Init();
    EXPECT_FALSE(center->IsInit());
    // With no children there is nothing to centre, so neither call may move anything or raise the
    // callback.
    center->CenterOn(1);
    center->CenterOnNoAnim(1);
    Frames(kMoveFrames);
    EXPECT_EQ(finished, 0);

    addChildren(3);
    // Children added later are not picked up by themselves; this call counts them again and makes
    // the widget active.
    center->ReInit();
    ASSERT_TRUE(center->IsInit());
    EXPECT_EQ(center->StopCount(), 3);
    center->CenterOnNoAnim(0);
    finished = 0;
    center->CenterOn(1);
    Frames(kMoveFrames);
    EXPECT_FLOAT_EQ(offset(), stop(1));
    EXPECT_EQ(finished, 1);
}

}  // namespace CenterOnChildTests
}  // namespace
}  // namespace UITests
