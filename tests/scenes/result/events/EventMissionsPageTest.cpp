/*
 * Runs the missions page after macaron and tower plays, from the reveal of the event widget to the
 * end of the page. A test opens the page with a result, waits until the touch target shows, closes
 * it and counts the ends. The tower has two panels, one for its gauge and one for event points,
 * and the result decides which of them appear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scenes/result/missions/MissionsPageFixture.h"
#include "scenes/result/missions/UIMissionsController.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::UIEventTower;
using Brevant::Scenes::GameResult::Missions::UIMissionsController;

// The missions page after event plays, with the event widgets from their templates.
class EventMissionsPageTest : public MissionsPageFixture {
protected:
    // The callback holds the fixture and counts ends, so that a test can ask for exactly one. A
    // page that could not be made is returned as null for the test to assert on.
    UIMissionsController* open(std::shared_ptr<GameResult> result) {
        auto* page = UIMissionsController::Create(nullptr, result, nullptr, result->Missions, {}, false, std::nullopt);
        if (page) {
            page->EventOnEnd = [this] { ++ends; };
        }
        return page;
    }
    // The target may be absent, which counts as not closable yet.
    static bool closable(const UIMissionsController* page) {
        return page->view->hideTarget && page->view->hideTarget->ActiveSelf();
    }
    int ends = 0;
};

TEST_F(EventMissionsPageTest, AMacaronPlayPlacesItsWidgetWhoseRevealATapSkips) {
    auto* page = open(ResultSceneFixture::resultOf(Mode::Macaron, nullptr));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->view->eventMacaron);
    // A few frames let the reveal start, since the tap is meant to hit a widget that is still
    // moving.
    Frames(3);
    tap();
    EXPECT_TRUE(page->view->eventMacaron->isAnimSkip) << "the tap reached the moving widget";
    // The limit of 30 is part of the check: a reveal that ignored the tap should not be done in
    // that time.
    ASSERT_TRUE(until([&] { return closable(page); }, 30)) << "the skipped reveal ends at once";
    EXPECT_TRUE(page->view->eventMacaron->objResultAll->ActiveSelf());
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120));
}

TEST_F(EventMissionsPageTest, ATowerPlayWithItsStepDoneAndTreasureShowsOnlyThePointsPanel) {
    Parameter::Tower reply;
    // Two equal treasures of 100 points make up the total of 200 that the panel shows.
    reply.treasureList = {{7, 100, "deed", 9}, {7, 100, "deed", 9}};
    reply.totalEventPoint = 200;
    Missions played;
    played.isMusicMissionClear = true;
    auto result = std::make_shared<GameResult>(reply, stage(101), nullptr, played, GameResult::MemberList{},
                                               GameResult::MemberList{}, std::vector<std::int32_t>{}, Mode::Tower);
    auto* page = open(result);
    ASSERT_TRUE(page);
    const auto& tower = page->view->eventTower;
    ASSERT_TRUE(tower);
    ASSERT_TRUE(until([&] { return closable(page); }, 120));
    EXPECT_EQ(tower->viewMode, UIEventTower::ViewMode::EventPoint);
    EXPECT_FALSE(tower->IsMoveIn) << "the tower panel never moved in";
    EXPECT_FALSE(tower->canvasGroup->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(tower->viewEventPoint->textAllEventPoint->Text(), "200pt");
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120)) << "the points panel moves out and the page ends";
}

TEST_F(EventMissionsPageTest, ATowerPlayRunsItsGaugeAndIsClosableWithoutClearedSteps) {
    auto* page = open(ResultSceneFixture::resultOf(Mode::Tower, nullptr));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->view->eventTower);
    EXPECT_TRUE(page->view->eventTower->IsMoveIn);
    // The gauge plays in full here, so the limit is far above the 120 given to the play that skips
    // the tower panel.
    ASSERT_TRUE(until([&] { return closable(page); }, 400));
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120)) << "no treasure: the page ends without a second panel";
}

}  // namespace
}  // namespace ResultSceneTests
