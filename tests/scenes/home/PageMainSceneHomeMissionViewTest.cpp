/*
 * Runs the home screen's mission wheel inside a live Home scene and checks how it fills its ring,
 * snaps, recycles cells, follows turns, takes taps and slides in and out. Tests that need a live
 * wheel fetch it through wheel(), which waits until Home's chain has ended, then replace its list
 * with SetUI() and step frames, because the view works out cells, title and snapping in its frame
 * step. Touch tests must call open() first. The ring is judged by angles on the circle, since the
 * order of ListPrefab() does not change when a cell is sent round.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/defines/GameDefine.h"
#include "engine/layout/UiFixture.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace MissionWheelTests {

using namespace ::HomeTests;
using Brevant::Define::GameDefine;
using Brevant::Scenes::Home::PageHomeMissionListPrefab;
using Brevant::Scenes::Home::PageMainSceneHomeMissionView;
using StageType = PageMainSceneHomeMissionView::StageType;
using Cell = PageMainSceneHomeMissionView::Cell;
using TestSupport::kFrame;

// The helpers take the view as a parameter, but `home` is filled only by wheel(), so a test that
// reads `home` has to call wheel() before it.
class MissionWheelTest : public HomeSceneFixture {
protected:
    // Home with its chain through, and its wheel.
    PageMainSceneHomeMissionView& wheel() {
        home = visitedHome();
        // EXPECT_TRUE and not ASSERT_TRUE: a gtest ASSERT returns void, which a function returning
        // a reference cannot do. The chain has to be over before a test puts in its own list.
        EXPECT_TRUE(home && until([this] { return home->IsChainEnded(); }));
        return *home->pageController->viewMission;
    }
    // Ids run on from firstId and the groups alternate, beginning with Orbetta: stages(3) gives
    // 101 Orbetta, 102 Selvarra, 103 Orbetta. Tests change single cells afterwards to get locked
    // or closed ones.
    static std::vector<Cell> stages(int count, int firstId = 101) {
        std::vector<Cell> cells;
        for (int i = 0; i < count; ++i) {
            Cell cell;
            cell.MissionId = firstId + i;
            cell.Title = "Stage " + std::to_string(firstId + i);
            cell.isOpen = true;
            cell.MusicGroup = i % 2 == 0 ? GameDefine::Group::Orbetta : GameDefine::Group::Selvarra;
            cells.push_back(cell);
        }
        return cells;
    }
    static std::string title(const PageMainSceneHomeMissionView& view) { return view.textCenterTitle->Text(); }
    // The records the ring's cells show, in the order they stand on the circle from its left end: the
    // cells' places as they are now, a cell sent round in this frame's step included.
    static std::vector<std::int32_t> ring(const PageMainSceneHomeMissionView& view) {
        std::vector<std::pair<float, std::int32_t>> placed;
        for (const auto& cell : view.ListPrefab()) {
            // Turned the other way from the root's turn; the left of the reading place counting as below 0.
            const float turn = cell->transThis->Rotation().EulerAngles().z;
            // A z of 335 becomes 25 and a z of 25 becomes -25, so cells left of the reading place
            // sort before those on its right.
            placed.emplace_back(turn > 180.0f ? 360.0f - turn : -turn, cell->Data().MissionId);
        }
        // Pairs compare by angle first; the id matters only if two cells stand at the same angle.
        std::sort(placed.begin(), placed.end());
        std::vector<std::int32_t> ids;
        for (const auto& [angle, id] : placed) {
            ids.push_back(id);
        }
        return ids;
    }
    // The 60 frames let the slide end, so that positions taken afterwards for touches are those of
    // the wheel at rest.
    static void open(PageMainSceneHomeMissionView& view) {
        view.OnClickOpenMission();
        Engine::Loop::StepFrames(60, kFrame);
    }
    static Engine::Vec2 middleOf(Engine::Transform* transform) {
        return UiTests::WorldBox(transform->GetLayoutRect()).Center();
    }
    // A finger drawn sideways across the wheel, `steps` frames of `perFrame` pixels each, then lifted.
    static void swipe(const PageMainSceneHomeMissionView& view, float perFrame, int steps) {
        // The press gets a frame of its own before the first move, and every move gets one too, so
        // the scroll area sees a gradual drag and not one jump. swipe(view, -30.0f, 8) covers 240
        // pixels to the left.
        const Engine::Vec2 from = middleOf(view.scroll->GetSceneObject()->GetTransform());
        Engine::Input::InjectTouchDown(1, from.x, from.y);
        Engine::Loop::Step(kFrame);
        Engine::Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at.x += perFrame;
            Engine::Input::InjectTouchMove(1, at.x, at.y);
            Engine::Loop::Step(kFrame);
        }
        Engine::Input::InjectTouchUp(1, at.x, at.y);
        Engine::Loop::Step(kFrame);
    }

    SceneHomeController* home = nullptr;
};

// The record counts fit a list that is doubled whole until it holds at least six: 1 goes to 2, 4
// and 8, 3 goes to 6, 5 goes to 10, while 6 and 9 stay as they are. The ring has six cells however
// long the list is.
TEST_F(MissionWheelTest, AShortListIsRepeatedUntilItFillsTheRingAndAnEmptyOneStaysEmpty) {
    PageMainSceneHomeMissionView& view = wheel();
    struct Case {
        int stages;
        std::size_t records;
        std::size_t cells;
    };
    // The cases share one view, so each SetUI() replaces the list before it. The empty list comes
    // last, after a full ring, and so also shows that old cells are taken away.
    for (const Case c : {Case{1, 8, 6}, Case{2, 8, 6}, Case{3, 6, 6}, Case{5, 10, 6}, Case{6, 6, 6}, Case{9, 9, 6},
                         Case{0, 0, 0}}) {
        view.SetUI(stages(c.stages), StageType::Normal);
        Engine::Loop::StepFrames(2, kFrame);
        EXPECT_EQ(view.Cells().size(), c.records) << c.stages << " stages";
        EXPECT_EQ(view.ListPrefab().size(), c.cells) << c.stages << " stages";
    }
    view.SetUI(stages(6), StageType::Normal);
    Engine::Loop::Step(kFrame);
    EXPECT_THAT(ring(view), ::testing::ElementsAre(106, 101, 102, 103, 104, 105))
        << "the cell placed past the arc goes round to the ring's left end, showing the list's last";
    EXPECT_EQ(title(view), "Stage 102") << "the second cell stands at the reading place";
    // 102 stands at index 1, and stages() gives odd indexes the group Selvarra; the title's
    // background has to take the colour of the cell being read.
    EXPECT_EQ(view.imageCenterTitleBg->GetColor(), GameDefine::GroupColor(GameDefine::Group::Selvarra));
}

// CenterTarget() takes the angle, the first band's start and the band's width. 25 lies midway
// between 12.5 and 37.5 and goes up; 0 lies below the first band and still gets 12.5; 359 goes to
// 362.5, which is not wrapped back to 2.5.
TEST_F(MissionWheelTest, TheSnapGoesToTheNearerBandEndTheUpperOnATieAndGivesUpAfterItsLimit) {
    struct Case {
        float angle;
        float target;
    };
    // Bands of 25° from 12.5°.
    for (const Case c : {Case{12.5f, 12.5f}, Case{20.0f, 12.5f}, Case{25.0f, 37.5f}, Case{30.0f, 37.5f},
                         Case{0.0f, 12.5f}, Case{0.25f, 12.5f}, Case{359.0f, 362.5f}}) {
        EXPECT_FLOAT_EQ(PageMainSceneHomeMissionView::CenterTarget(c.angle, 12.5f, 25.0f), c.target) << c.angle;
    }
    // Bands of 2° from 1°: 150 bands up the search stops in [301, 303] and takes its nearer end, wherever
    // the wheel stands.
    EXPECT_FLOAT_EQ(PageMainSceneHomeMissionView::CenterTarget(301.5f, 1.0f, 2.0f), 301.0f);
    EXPECT_FLOAT_EQ(PageMainSceneHomeMissionView::CenterTarget(303.5f, 1.0f, 2.0f), 303.0f);
    // 340 lies midway between 339 and 341, so without the limit the answer would be 341.
    EXPECT_FLOAT_EQ(PageMainSceneHomeMissionView::CenterTarget(340.0f, 1.0f, 2.0f), 303.0f);
}

TEST_F(MissionWheelTest, AWheelLetGoHalfwaySnapsUpwardOverItsDurationAndReadsTheCellThere) {
    PageMainSceneHomeMissionView& view = wheel();
    view.SetUI(stages(8), StageType::Normal);
    Engine::Loop::Step(kFrame);
    view.SetWheelAngle(25.0f);
    // The release is what starts the snap. 25 is a tie between 12.5 and 37.5, so the wheel goes on
    // by one band, from 102 to 103.
    view.mouseDownEnd();
    Engine::Loop::Step(kFrame);
    EXPECT_TRUE(view.IsCentering());
    EXPECT_LT(view.WheelAngle(), 37.5f) << "the snap takes its time";
    Engine::Loop::StepFrames(20, kFrame);
    EXPECT_FALSE(view.IsCentering());
    EXPECT_FLOAT_EQ(view.WheelAngle(), 37.5f);
    EXPECT_EQ(title(view), "Stage 103");
}

TEST_F(MissionWheelTest, TurningOnRecyclesTheCellsInTheListsOrderRoundItsEnd) {
    PageMainSceneHomeMissionView& view = wheel();
    // Seven records on six cells leave one record off the ring, so a cell sent round has to take
    // over a different record from the one it showed.
    view.SetUI(stages(7), StageType::Normal);
    Engine::Loop::Step(kFrame);
    // One band a frame, the content moving as a drag moves it: further along the list each time.
    const float band = view.fIconRange / view.fCircleSpeed;
    view.mouseDownStart();
    for (int i = 1; i <= 10; ++i) {
        Engine::LayoutRect* content = view.scroll->Content();
        content->SetAnchoredPosition(content->AnchoredPosition() - Engine::Vec2{band, 0.0f});
        Engine::Loop::Step(kFrame);
        // The start is index 1, so after i bands the index is (1 + i) % 7: i = 5 reads 107, i = 6
        // wraps to 101, and i = 10 reads 105.
        EXPECT_EQ(title(view), "Stage " + std::to_string(101 + (1 + i) % 7)) << i << " bands on";
    }
    // 105 is being read here, with four cells to its left and one to its right. At the start there
    // were two and three: cells change sides only when they run past an end, so the split depends
    // on the direction of the turn.
    EXPECT_THAT(ring(view), ::testing::ElementsAre(101, 102, 103, 104, 105, 106))
        << "once round the list, 107 gone past on the left, the ring goes on from the list's start";
    for (int i = 0; i < 10; ++i) {
        Engine::LayoutRect* content = view.scroll->Content();
        content->SetAnchoredPosition(content->AnchoredPosition() + Engine::Vec2{band, 0.0f});
        Engine::Loop::Step(kFrame);
    }
    EXPECT_EQ(title(view), "Stage 102") << "turned back to where it started";
    EXPECT_THAT(ring(view), ::testing::ElementsAre(107, 101, 102, 103, 104, 105));
}

// At rest nothing of a cell is written again; a turn of the wheel, or of one cell alone, is followed in
// the next step, its upright child standing upright again.
TEST_F(MissionWheelTest, ARestingWheelLeavesItsCellsAloneAndATurnIsFollowedAtOnce) {
    PageMainSceneHomeMissionView& view = wheel();
    view.SetUI(stages(8), StageType::Normal);
    Engine::Loop::StepFrames(3, kFrame);
    const auto& cells = view.ListPrefab();
    const auto upright = [](const PageHomeMissionListPrefab& cell) {
        const Engine::Quaternion turn = cell.transRotate->Rotation();
        // No turn at all is z = 0 with w = 1 or w = -1, since a quaternion and its negative are
        // the same rotation; hence the absolute value of w.
        return std::fabs(turn.z) < 1e-5f && std::fabs(std::fabs(turn.w) - 1.0f) < 1e-5f;
    };
    for (const auto& cell : cells) {
        // The flag is cleared by hand, so finding it set after the five frames would mean that the
        // wheel had written the rotation again.
        cell->transRotate->SetHasChanged(false);
    }
    Engine::Loop::StepFrames(5, kFrame);
    for (const auto& cell : cells) {
        EXPECT_FALSE(cell->transRotate->HasChanged()) << cell->Data().MissionId << " rewritten at rest";
    }
    EXPECT_EQ(title(view), "Stage 102");

    view.SetWheelAngle(view.WheelAngle() + view.fIconRange);
    Engine::Loop::Step(kFrame);
    EXPECT_EQ(title(view), "Stage 103") << "the wheel turned one band on";
    for (const auto& cell : cells) {
        EXPECT_TRUE(upright(*cell)) << cell->Data().MissionId;
    }

    // The wheel's own angle stays as it is here, so the cell has to notice its own change and not
    // just the wheel's.
    PageHomeMissionListPrefab& one = *cells[3];
    const float angle = one.Angle();
    one.SetRotateRange(one.RotateRange() + 5.0f);
    Engine::Loop::Step(kFrame);
    EXPECT_TRUE(upright(one));
    // Takes the shorter way round the circle: a difference of 355° counts as 5°.
    const float moved = std::fmod(std::fabs(one.Angle() - angle), 360.0f);
    EXPECT_NEAR(std::min(moved, 360.0f - moved), 5.0f, 1e-3f) << "the cell alone turned";
}

TEST_F(MissionWheelTest, ADragTurnsTheOpenWheelWhichComesToRestOnACellPlace) {
    PageMainSceneHomeMissionView& view = wheel();
    view.SetUI(stages(8), StageType::Normal);
    open(view);
    const float before = view.WheelAngle();
    swipe(view, -30.0f, 8);
    Engine::Loop::StepFrames(240, kFrame);
    EXPECT_FALSE(view.IsCentering());
    EXPECT_NE(view.WheelAngle(), before) << "a drag to the left turns the wheel on";
    // Places of rest are 12.5 plus whole bands, so the quotient has to be a whole number; with
    // bands of 25°, 62.5 gives 2.
    const float bands = (view.WheelAngle() - 12.5f) / view.fIconRange;
    EXPECT_NEAR(bands, std::round(bands), 1e-3) << view.WheelAngle();
    EXPECT_NE(title(view), "Stage 102");
}

TEST_F(MissionWheelTest, OnlyAnOpenUnlockedCellTakesATapWhichOpensItsStagesPreGame) {
    PageMainSceneHomeMissionView& view = wheel();
    std::vector<Cell> list = stages(6);
    list[1].isLock = true;
    list[1].isOpen = false;
    list[2].isOpen = false;
    // The pre-game is later recognised by id 102. The locked cell at index 1 has that id as well,
    // which is why the taps on 1 and 2 are shown to do nothing before index 3 is tapped.
    list[3].MissionId = 102;
    view.SetUI(list, StageType::Normal);
    open(view);
    const auto tap = [&view](std::size_t index) {
        UiTests::Tap(middleOf(view.ListPrefab()[index]->transRotate.Get()));
        Engine::Loop::StepFrames(10, kFrame);
    };
    const auto& cells = view.ListPrefab();
    EXPECT_TRUE(cells[1]->objLockIcon->ActiveSelf());
    EXPECT_FALSE(cells[1]->textMission->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(cells[2]->objNoOpen->ActiveSelf());
    EXPECT_FALSE(cells[2]->objLockIcon->ActiveSelf());
    EXPECT_EQ(cells[1]->imageStage->templateImage->GetColor(), PageHomeMissionListPrefab::LockedColor);
    tap(1);
    tap(2);
    EXPECT_FALSE(Brevant::Core::Manager::ScreenTransitionManager::IsSwitching());
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<ScenePreGameController>(), nullptr);
    tap(3);
    EXPECT_TRUE(until([] {
        // The scene arrives some frames after the tap and its arguments may not be there yet, so
        // each pointer is tested before the next is followed.
        const auto* preGame = Engine::SceneObject::FindComponentOfType<ScenePreGameController>();
        return preGame && preGame->Arguments() && preGame->Arguments()->Music &&
               preGame->Arguments()->Music->Id() == 102;
    }));
}

TEST_F(MissionWheelTest, TheWheelSlidesInWithTheBackKeyOffAndOutWithItOnAgain) {
    PageMainSceneHomeMissionView& view = wheel();
    ASSERT_TRUE(home->IsEnableBackToTitle());
    EXPECT_FALSE(view.circleCanvas->Enabled());
    // The resting height is measured first, so the check on the opened wheel is for a shift of
    // exactly one fOpenHeight; a slide run twice would give two.
    const float rest = view.objAnimBg->GetTransform()->LocalPosition().y;
    view.OnClickOpenMission();
    view.OnClickOpenMission();
    Engine::Loop::StepFrames(60, kFrame);
    EXPECT_TRUE(view.IsOpening());
    EXPECT_TRUE(view.circleCanvas->Enabled());
    EXPECT_FALSE(home->IsEnableBackToTitle());
    EXPECT_FLOAT_EQ(view.objAnimBg->GetTransform()->LocalPosition().y, rest + view.fOpenHeight)
        << "a second press while it slides does not slide it twice";
    view.OnClickCloseMission();
    Engine::Loop::StepFrames(60, kFrame);
    EXPECT_FALSE(view.IsOpening());
    EXPECT_FALSE(view.circleCanvas->Enabled());
    EXPECT_TRUE(home->IsEnableBackToTitle());
    view.OnClickCloseMission();
    Engine::Loop::StepFrames(60, kFrame);
    EXPECT_TRUE(home->IsEnableBackToTitle()) << "closing a closed wheel does nothing";
}

}  // namespace MissionWheelTests
}  // namespace
