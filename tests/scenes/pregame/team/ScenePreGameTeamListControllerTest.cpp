/*
 * Drives the pre-game team switcher with arrow presses and injected touches and checks which team
 * becomes current. The fixture builds a touch area, a sliding panel and the controller that links
 * them. A step starts the slide out; when that ends the team changes, its index is stored and the
 * panel is drawn again, and then the area slides back in. Tests therefore let frames run after
 * each input before they read the current team, the stored index or the list of drawn teams.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "player/DataManager.h"
#include "player/prefs/UnitIndex.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/team/ScenePreGameTeamListController.h"
#include "scenes/pregame/team/TeamEditSlideAreaView.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterQueryFixture.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace {
namespace TeamSwitcherTests {

using Brevant::App::PreGame::ScenePreGameTeamListController;
using Brevant::App::PreGame::TeamEditSlideAreaView;
using Brevant::App::PreGame::TouchEventSender;
using Brevant::App::PreGame::UIPreGameController;
using Brevant::Core::Manager::DataManager;
using Brevant::UI::PopUpAnimeParameter;
using Tween = Brevant::Common::PopUp::PopUpAnimData::Tween;

constexpr float kFrame = 1.0f / 60.0f;
// The slide's out and in motions each take this long.
constexpr float kSlideSeconds = 0.2f;

// The player's teams 11, 12 and so on, the first current, under a switcher whose area slides out and in
// over a touch canvas of 750 by 1334, its swipe area covering the screen.
class ScenePreGameTeamListControllerTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // The screen has the same size as the swipe area below, so the injected touch at 375, 667
        // lands in its middle.
        Engine::Screen::SetSize(750, 1334);
        auto* canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
        auto* area = Engine::SceneObject::Create("SwipeArea", canvas->GetTransform());
        auto* image = area->AddComponent<Engine::ImageWidget>();
        image->GetTransform()->GetLayoutRect()->SetSizeDelta({750.0f, 1334.0f});
        sender = area->AddComponent<TouchEventSender>();

        auto* panelObject = Engine::SceneObject::Create("TopUI");
        panel = panelObject->AddComponent<UIPreGameController>();

        auto* slide = Engine::SceneObject::Create("TeamReadyEdit", canvas->GetTransform());
        view = slide->AddComponent<TeamEditSlideAreaView>();
        view->teamReadyEditAnim = slide->AddComponent<PopUpAnimeParameter>();
        // Both directions need their own pair of motions, because a tween belongs to one group
        // number. Out shrinks the width from 1 to 0, and in widens it from 0 to 1.
        for (int group : {TeamEditSlideAreaView::NextGroup, TeamEditSlideAreaView::PreviousGroup}) {
            Tween::Scale out;
            out.GroupNo = group;
            out.Duration = kSlideSeconds;
            out.From = {1.0f, 1.0f};
            out.To = {0.0f, 1.0f};
            view->teamReadyEditAnim->AnimData.ExitScale.push_back(out);
            // The copy keeps the group number and the duration; only the two ends are swapped.
            Tween::Scale in = out;
            in.From = {0.0f, 1.0f};
            in.To = {1.0f, 1.0f};
            view->teamReadyEditAnim->AnimData.EntryScale.push_back(in);
        }
        // Notes the id of each team the view is asked to draw, so a test can tell a redraw from a
        // mere change of the current index.
        view->challengeUnits = [this](const Brevant::App::ClientData::Unit& team) {
            drawn.push_back(team.Id);
        };

        controller = slide->AddComponent<ScenePreGameTeamListController>();
        controller->uiPreGameController = panel;
        controller->teamEditSliderView = view;
        controller->touchEventSender = sender;
        // Init comes after the panel, the view and the touch sender have been assigned to the
        // controller.
        controller->Init();
        teams(3);
    }

    // Ids start at 11, so an id cannot be mistaken for an index: index 2 is team 13.
    static void teams(int count) {
        Brevant::App::ClientData::Units units;
        for (int i = 0; i < count; ++i) {
            Brevant::App::ClientData::Unit unit;
            unit.Id = 11 + i;
            units.Contents->push_back(std::move(unit));
        }
        // Replaces the player's whole team list and makes the first team current. The record of
        // drawn teams and the stored index are left as they were.
        DataManager::Instance().Units = std::move(units);
        DataManager::Instance().Units.SetCurrentIndex(0);
    }

    static std::int32_t currentTeam() { return DataManager::Instance().Units.Current().Id; }
    // Reads the index back from the key-value store, which shows that a step was saved and not
    // only applied to the player data in memory.
    static std::int32_t storedIndex() {
        return Brevant::Core::Manager::KvsManager::Instance()
            .SafeGetDataSync<Brevant::App::ClientData::Prefs::UnitIndex>()
            .SelectIndex;
    }
    // Long enough for the out and in motions of one step.
    static void settle() { Engine::Loop::StepFrames(static_cast<int>(3 * kSlideSeconds / kFrame), kFrame); }

    // A finger that goes down in the middle, moves by each step, one frame per step, and, when asked,
    // lifts.
    static void swipe(const std::vector<float>& steps, bool lift = true) {
        // The steps are offsets from the last position, not positions. Each gets a frame of its
        // own, so the area receives several separate drags and not one summed move.
        float x = 375.0f;
        const float y = 667.0f;
        Engine::Input::InjectTouchDown(1, x, y);
        Engine::Loop::Step(kFrame);
        for (float step : steps) {
            x += step;
            Engine::Input::InjectTouchMove(1, x, y);
            Engine::Loop::Step(kFrame);
        }
        if (lift) {
            Engine::Input::InjectTouchUp(1, x, y);
            Engine::Loop::Step(kFrame);
        }
    }

    TouchEventSender* sender = nullptr;
    UIPreGameController* panel = nullptr;
    TeamEditSlideAreaView* view = nullptr;
    ScenePreGameTeamListController* controller = nullptr;
    std::vector<std::int32_t> drawn;
};

TEST_F(ScenePreGameTeamListControllerTest, ArrowsCycleThroughTheTeamsBothWaysAndStoreTheIndex) {
    // Left from the first team wraps round to the last, index 2. The right arrow below wraps the
    // other way, from 13 to 11.
    controller->OnClickArrowLeft();
    // The team changes only once the area has slid out.
    EXPECT_EQ(currentTeam(), 11);
    settle();
    EXPECT_EQ(currentTeam(), 13);
    EXPECT_EQ(storedIndex(), 2);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(panel->CheckedTeamId(), 13);
    EXPECT_FALSE(panel->CheckedForScoreAttack());

    controller->OnClickArrowRight();
    settle();
    EXPECT_EQ(currentTeam(), 11);
    EXPECT_EQ(storedIndex(), 0);
    controller->OnClickArrowRight();
    settle();
    EXPECT_EQ(currentTeam(), 12);
    EXPECT_EQ(storedIndex(), 1);
    // The moving flag is static and not tied to one view, so it has to be down again once the last
    // slide has ended.
    EXPECT_FALSE(TeamEditSlideAreaView::IsTweenMoving());
}

TEST_F(ScenePreGameTeamListControllerTest, OneTeamSlidesOutAndBackInWithTheSameTeam) {
    teams(1);
    controller->OnClickArrowRight();
    settle();
    // Stepping on from the only team wraps to itself. The slide and the redraw still take place,
    // and the area ends at full width.
    EXPECT_EQ(currentTeam(), 11);
    EXPECT_EQ(storedIndex(), 0);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{11}));
    EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(ScenePreGameTeamListControllerTest, DragDeltasCountTowardsOneSwipeUntilTheFingerLifts) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> gestures;
        std::int32_t team;
    };
    // A step needs a total of more than 50 within one gesture. 30 and 30 make 60 and step; 25 and
    // 25 make exactly 50 and do not. Lifting the finger between two drags of 30 starts the count
    // again. Dragging right goes back a team and dragging left goes on.
    const std::vector<Case> cases = {
        {"+30 then +30 in one gesture: one step back", {{30.0f, 30.0f}}, 13},
        {"-30 then -30 in one gesture: one step on", {{-30.0f, -30.0f}}, 12},
        {"+30, release, +30: no step", {{30.0f}, {30.0f}}, 11},
        {"exactly the swipe distance: no step", {{25.0f, 25.0f}}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts team 11 back as the current one, so each case starts from the same place whatever
        // the case before did.
        teams(3);
        for (const auto& gesture : c.gestures) {
            swipe(gesture);
        }
        settle();
        EXPECT_EQ(currentTeam(), c.team);
    }
}

TEST_F(ScenePreGameTeamListControllerTest, ASwipeDuringASlideDoesNothingButAnArrowStillSteps) {
    controller->OnClickArrowRight();
    Engine::Loop::Step(kFrame);
    ASSERT_TRUE(TeamEditSlideAreaView::IsTweenMoving());
    // A drag of 60 would be enough for a step at rest. Here it must neither step nor leave a
    // remainder that the next gesture would add to.
    swipe({60.0f});
    settle();
    EXPECT_EQ(currentTeam(), 12);
    EXPECT_EQ(controller->model.accDrag, 0.0f);

    // An arrow pressed while the area slides back in steps once that motion ends.
    controller->OnClickArrowRight();
    // This is 1.5 times one motion, about 18 frames: the slide out has ended and the team has
    // changed to 13, while the slide in is about half done.
    Engine::Loop::StepFrames(static_cast<int>(1.5f * kSlideSeconds / kFrame), kFrame);
    ASSERT_EQ(currentTeam(), 13);
    ASSERT_TRUE(TeamEditSlideAreaView::IsTweenMoving());
    controller->OnClickArrowRight();
    // Two waits leave room for the rest of the running motion and the full out and in of the
    // waiting step. From 13 that step wraps to 11.
    settle();
    settle();
    EXPECT_EQ(currentTeam(), 11);
}

TEST_F(ScenePreGameTeamListControllerTest, InScoreAttackEachStepRefreshesTheScoreAttackPanel) {
    panel->SetIsScoreAttack(true);
    // A swipe of 60 to the right goes back from 11 to 13, so both a swipe and an arrow are seen to
    // refresh the panel.
    swipe({60.0f});
    settle();
    EXPECT_EQ(panel->CheckedTeamId(), 13);
    controller->OnClickArrowRight();
    settle();
    EXPECT_EQ(panel->CheckedTeamId(), 11);
    EXPECT_TRUE(panel->CheckedForScoreAttack()) << "the warning of the mission panel is not worked out";
}

TEST_F(ScenePreGameTeamListControllerTest, ACancelledAreaPassesNoDrag) {
    sender->SetCanseleFlag(true);
    swipe({60.0f});
    settle();
    EXPECT_EQ(currentTeam(), 11);
    // The drag is held back before it reaches the controller, so nothing has been added up, not
    // merely too little for a step.
    EXPECT_EQ(controller->model.accDrag, 0.0f);
}

}  // namespace TeamSwitcherTests
}  // namespace
