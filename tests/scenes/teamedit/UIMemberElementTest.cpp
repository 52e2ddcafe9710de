/*
 * Plays touches on a single member cell and checks which of its outcomes follows: a tap, a long
 * press, the member dragged out, or a drag left to the list's touch area for paging. The fixture
 * sets the cell's limits itself and lets each callback write into a list of its own, so a test
 * proves both what fired and what stayed silent. Touches are injected and then carried by stepped
 * frames, which also makes the time of a hold exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "player/prefs/MemberSort.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "scenes/teamedit/MemberListFixture.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "scenes/teamedit/memberlist/UIMemberElement.h"

namespace {
namespace MemberCellTests {

using Brevant::App::PreGame::MemberSort;
using Brevant::App::PreGame::TouchEventSender;
using Brevant::Scenes::TeamEdit::DragTapEventSender;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberElement;
using MemberListTests::DataManager;
using Mode = Brevant::Define::GameDefine::GameMode;

// With this step, 60 frames are one second, well past the cell's long press time of 0.6 s.
constexpr float kFrame = 1.0f / 60.0f;

// One cell 200 units square in the middle of a touch canvas, over the list's touch area; members 1001
// (costume 1) and 1002 (costume 2) owned, 1003 not.
class UIMemberElementTest : public MemberListTests::MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
        master({1, 2, 3});
        own({1001, 1002});
        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        area = UiTests::AddWidget<TouchEventSender>(canvas, {0, 0}, {1000, 2000}, "TouchArea");
        // Records the drags that reach the area under the cell, which is how a test sees that the
        // list would page.
        area->EventOnDrag.Connect([this](Engine::Vec2 delta) { paged.push_back(delta); });
        Engine::ImageWidget* face = UiTests::AddImage(area, {0, 0}, {200, 200}, "Cell");
        face->GetSceneObject()->AddComponent<DragTapEventSender>();
        cell = face->GetSceneObject()->AddComponent<UIMemberElement>();
        cell->nodeMissionBoost = Engine::SceneObject::Create("MissionBoost", cell->GetTransform());
        cell->nodeMissionBoost->SetActive(false);
        // 45 degrees in radians: the limit between a sideways drag, which pages, and a steeper
        // one, which takes the member out.
        cell->fDragHorizonAngle = 0.785398f;
        cell->fLongTapTime = 0.6f;
        cell->fLongTapPosDistance = 20.0f;
        cell->Init(
            area, [this](std::int32_t id) { taps.push_back(id); },
            [this](UIMemberElement::Member* member, Engine::Vec2) { dragged.push_back(member->MemberId()); },
            [this](std::int32_t id) { longPresses.push_back(id); });
        show(1001);
    }

    // Shows an owned member from the client's list, or one made from the master data if the list
    // has none. The mission mark is decided when the cell is given its member, so a test that
    // changes mode or stage calls this again.
    void show(std::int32_t id) {
        shown = DataManager::Instance().MemberList().FindById(id);
        if (!shown) {
            notOwned = std::make_unique<UIMemberElement::Member>(
                Brevant::App::ClientData::MemberWraper::FromMst(id, 1));
            // The made member is owned by the fixture, so the pointer stays good after this
            // function returns, until another member not owned is shown.
            shown = notOwned.get();
        }
        cell->SetMember(MemberSort{}, nullptr, shown, false, false, 0);
    }

    // press, move and lift share touch id 1, which makes them one finger's gesture, and each steps
    // a frame so that the cell meets the input before the next one comes.
    static void press(Engine::Vec2 at) {
        Engine::Input::InjectTouchDown(1, at.x, at.y);
        Engine::Loop::Step(kFrame);
    }
    static void move(Engine::Vec2 at) {
        Engine::Input::InjectTouchMove(1, at.x, at.y);
        Engine::Loop::Step(kFrame);
    }
    static void lift(Engine::Vec2 at) {
        Engine::Input::InjectTouchUp(1, at.x, at.y);
        Engine::Loop::Step(kFrame);
    }

    TouchEventSender* area = nullptr;
    UIMemberElement* cell = nullptr;
    UIMemberElement::Member* shown = nullptr;
    std::unique_ptr<UIMemberElement::Member> notOwned;
    std::vector<std::int32_t> taps;
    std::vector<std::int32_t> longPresses;
    std::vector<std::int32_t> dragged;
    std::vector<Engine::Vec2> paged;
};

TEST_F(UIMemberElementTest, TheMissionMarkReadsTheCostumeFromTheStageIdsFirstDigits) {
    DataManager::Instance().GameMode = Mode::Mission;
    // Stage 12 belongs to costume 1, so the mark appears for 1001 and disappears for 1002.
    DataManager::Instance().SellectedStageMstId = 12;
    show(1001);
    EXPECT_TRUE(cell->nodeMissionBoost->ActiveSelf());
    show(1002);
    EXPECT_FALSE(cell->nodeMissionBoost->ActiveSelf());
    // The tutorial's mission stage leaves the mark as it was.
    show(1001);
    DataManager::Instance().SellectedStageMstId = Brevant::App::ClientData::Tutorial::TutorialMissionStageId;
    show(1002);
    // Still on from 1001, although the same member turned it off under stage 12.
    EXPECT_TRUE(cell->nodeMissionBoost->ActiveSelf());
}

TEST_F(UIMemberElementTest, AQuickTapOpensTheMembersInformation) {
    UiTests::Tap(UiTests::kMiddle);
    EXPECT_EQ(taps, std::vector<std::int32_t>{1001});
    EXPECT_TRUE(longPresses.empty());
}

TEST_F(UIMemberElementTest, ALongPressHeldInPlaceFiresOnceAndOneDriftingTooFarFiresNothing) {
    press(UiTests::kMiddle);
    Engine::Loop::StepFrames(60, kFrame);
    EXPECT_EQ(longPresses, std::vector<std::int32_t>{1001});
    // A second more under the same finger must not fire again.
    Engine::Loop::StepFrames(60, kFrame);
    EXPECT_EQ(longPresses.size(), 1u);
    lift(UiTests::kMiddle);

    longPresses.clear();
    press(UiTests::kMiddle);
    // 25 units to the right and back down a little: farther than 20 when the time is up.
    Engine::Input::InjectTouchMove(1, UiTests::kMiddle.x + 25, UiTests::kMiddle.y - 3);
    // The finger is about 25.2 units away (the root of 25² + 3²) when 0.6 s are over, which is
    // beyond the limit of 20.
    Engine::Loop::StepFrames(60, kFrame);
    lift(UiTests::kMiddle + Engine::Vec2{25, -3});
    EXPECT_TRUE(longPresses.empty());
    // The list was not cleared between the two presses, so this also shows that lifting after the
    // fired long press was no tap.
    EXPECT_TRUE(taps.empty());
}

TEST_F(UIMemberElementTest, ADragAtExactlyTheAngleTakesTheMemberOutAndASidewaysOnePagesTheList) {
    press(UiTests::kMiddle);
    // Equal parts across and up make exactly 45 degrees, and the limit itself still counts as
    // taking the member out.
    move(UiTests::kMiddle + Engine::Vec2{30, 30});
    lift(UiTests::kMiddle + Engine::Vec2{30, 30});
    EXPECT_EQ(dragged, std::vector<std::int32_t>{1001});
    EXPECT_TRUE(paged.empty());

    dragged.clear();
    press(UiTests::kMiddle);
    // 10 up on 40 across is about 14 degrees, clearly sideways, so the drag goes to the touch area
    // instead.
    move(UiTests::kMiddle + Engine::Vec2{-40, 10});
    lift(UiTests::kMiddle + Engine::Vec2{-40, 10});
    EXPECT_TRUE(dragged.empty());
    ASSERT_FALSE(paged.empty());
    // The finger went left, and the area receives that direction unchanged.
    EXPECT_LT(paged.back().x, 0.0f);
}

TEST_F(UIMemberElementTest, ANotOwnedMemberTakesNoTouch) {
    show(1003);
    UiTests::Tap(UiTests::kMiddle);
    press(UiTests::kMiddle);
    // Straight along the vertical and then held for a second: steep enough to take an owned member
    // out, while the tap before it would have opened the information. Neither may happen here.
    move(UiTests::kMiddle + Engine::Vec2{0, 60});
    Engine::Loop::StepFrames(60, kFrame);
    lift(UiTests::kMiddle + Engine::Vec2{0, 60});
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(dragged.empty());
    EXPECT_TRUE(longPresses.empty());
}

}  // namespace MemberCellTests
}  // namespace
