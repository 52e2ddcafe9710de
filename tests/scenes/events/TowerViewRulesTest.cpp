/*
 * Checks the tower view's rules as plain functions, without building a scene: where a jump button
 * leads, how far the tower scrolls, which picture or number a spot shows, how an area button
 * looks, and how badges, gauges and step pictures are bounded. The inputs, the clock included, are
 * passed in, so results do not depend on when a test runs. An empty optional means that there is
 * nothing to select or show.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "scenes/events/shared/tower/SceneEventTowerView.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"

namespace {
namespace TowerViewRules {

using Brevant::Scenes::PreGame::Event::Tower::SceneEventTowerView;
using Brevant::Scenes::PreGame::Event::Tower::TowerView;
using Brevant::Scenes::PreGame::Event::Tower::TowerViewArea;
using Brevant::Scenes::PreGame::Event::Tower::UIEventTowerSpotPrefab;
using Jump = TowerViewArea::Jump;
using Picture = UIEventTowerSpotPrefab::Picture;
using Type = Brevant::App::ClientData::Mission::MissionActionTarget::Type;

// Spots 1 to 8: 1 done, 2 at step 1, 3 done, 4 at step 2, 5 done, 6 the first unplayed (the playable
// limit), 7 and 8 locked.
std::vector<UIEventTowerSpotPrefab::ClassData> tower() {
    // Steps and the playable limit are set apart: spots 6 to 8 are all at step 0, and k <= 5 alone
    // leaves 6 open and locks 7 and 8.
    std::vector<UIEventTowerSpotPrefab::ClassData> spots;
    const std::vector<std::int32_t> steps{3, 1, 3, 2, 3, 0, 0, 0};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        UIEventTowerSpotPrefab::ClassData spot;
        spot.Step = steps[k];
        spot.SpotPosNo = static_cast<std::int32_t>(k) + 1;
        spot.MissionId = spot.SpotPosNo;
        spot.isCanPlay = k <= 5;
        spots.push_back(spot);
    }
    return spots;
}

// The buttons search different ranges. Max and Next look past the marker, Prev looks before it,
// and Min runs from the first spot up to and including the marker's. With the marker on 4, Prev
// skips the finished 3 and gives 2; with it on 2, Min gives 2 itself while Prev gives nothing.
TEST(TowerViewRulesTest, JumpButtonsSkipFinishedSpotsAndStopAtThePlayableLimit) {
    struct Case {
        const char* name;
        Jump jump;
        std::int32_t marker;  // the spot the marker stands on
        std::optional<std::int32_t> spot;
    };
    const auto spots = tower();
    for (const Case& c : std::vector<Case>{
             {"Max: the furthest open spot ahead, past locked ones", Jump::Max, 2, 6},
             {"Max: nothing open ahead", Jump::Max, 6, std::nullopt},
             {"Max: the spots after the marker's only", Jump::Max, 7, std::nullopt},
             {"Next: the spot after the marker's", Jump::Next, 1, 2},
             {"Next: finished spots skipped", Jump::Next, 2, 4},
             {"Next: locked spots are not open", Jump::Next, 6, std::nullopt},
             {"Next before any move: from the first spot", Jump::Next, -1, 2},
             {"Prev: the nearest open spot behind", Jump::Prev, 5, 4},
             {"Prev: finished spots skipped", Jump::Prev, 4, 2},
             {"Prev: only behind the marker, never its own", Jump::Prev, 2, std::nullopt},
             {"Min: the first unfinished spot", Jump::Min, 4, 2},
             {"Min: the marker's own spot", Jump::Min, 2, 2},
             {"Min: nothing unfinished up to the marker", Jump::Min, 1, std::nullopt},
         }) {
        // FindJump returns an index counted from 0, while marker and expected spot are numbered
        // from 1; SpotPosNo bridges the two.
        const auto found = TowerViewArea::FindJump(spots, c.marker, c.jump);
        EXPECT_EQ(found ? std::optional<std::int32_t>(spots[*found].SpotPosNo) : std::nullopt, c.spot) << c.name;
    }
    EXPECT_FALSE(TowerViewArea::FindJump({}, 1, Jump::Max)) << "an area without spots";
    EXPECT_FALSE(TowerViewArea::FindJump({}, 1, Jump::Min)) << "an area without spots";
}

TEST(TowerViewRulesTest, TheScrollTargetBringsTheSpotToTheMiddleHeldToTheContent) {
    struct Case {
        const char* name;
        float y, height;
        float target;
    };
    // The expected values follow (y - 667) / (height - 1334) + 0.03, held to 0 to 1: y 1334 in
    // height 2668 gives 0.5 + 0.03, and y 2668 gives 1.53, held to 1. A height of 1334 would make
    // the divisor 0 and a lower one negative, so such content gets 0.
    for (const Case& c : std::vector<Case>{{"in the middle of two screens", 1334.0f, 2668.0f, 0.53f},
                                           {"half a screen up", 667.0f, 2668.0f, 0.03f},
                                           {"below the first half screen: held to 0", 100.0f, 2668.0f, 0.0f},
                                           {"past the top: held to 1", 2668.0f, 2668.0f, 1.0f},
                                           {"content one screen high does not scroll", 900.0f, 1334.0f, 0.0f},
                                           {"content lower than a screen does not scroll", 900.0f, 1000.0f, 0.0f}}) {
        EXPECT_NEAR(TowerViewArea::ScrollTarget(c.y, c.height, 1334.0f, 0.03f), c.target, 1e-5f) << c.name;
    }
}

TEST(TowerViewRulesTest, ASpotShowsItsGoalsPictureUntilAllThreeStepsShowTheClearOne) {
    struct Case {
        Type type;
        Picture picture;
    };
    for (const Case& c : std::vector<Case>{
             {Type::None, Picture::Unchanged},   {Type::Score, Picture::Score},       {Type::Gold, Picture::Score},
             {Type::Combo, Picture::Erase},      {Type::Chain, Picture::Chain},       {Type::ShowTime, Picture::Skill},
             {Type::Skill, Picture::Skill},      {Type::EraseAll, Picture::Erase},    {Type::EraseLeader, Picture::Erase},
             {Type::EraseTarget, Picture::Erase}, {Type::BombAll, Picture::Bomb},     {Type::BombTime, Picture::Bomb},
             {Type::BombScore, Picture::Bomb},   {Type::BombGold, Picture::Bomb},     {Type::ChainCount, Picture::Chain},
             {Type::Macaron, Picture::Skill}}) {
        UIEventTowerSpotPrefab::ClassData spot;
        spot.MissionType = c.type;
        // The goal decides the picture for steps 0 to 2. At step 3 the clear picture takes over
        // whatever the goal, even for None, which otherwise changes nothing.
        for (std::int32_t step = 0; step < 3; ++step) {
            spot.Step = step;
            EXPECT_EQ(UIEventTowerSpotPrefab::PictureOf(spot), c.picture)
                << static_cast<int>(c.type) << " at step " << step;
        }
        spot.Step = 3;
        EXPECT_EQ(UIEventTowerSpotPrefab::PictureOf(spot), Picture::Clear) << static_cast<int>(c.type);
    }
    std::vector<std::int32_t> numbered;
    // Walks through all 50 spots, so a number shown between the tens would turn up in the list.
    for (std::int32_t spot = 1; spot <= 50; ++spot) {
        if (UIEventTowerSpotPrefab::ShowsNumber(spot)) {
            numbered.push_back(spot);
        }
    }
    EXPECT_EQ(numbered, (std::vector<std::int32_t>{10, 20, 30, 40, 50}));
}

TEST(TowerViewRulesTest, AreaButtonsShowTheirCountsOpeningTimesAndHardLocks) {
    const Solvane::DateTime now(2027, 2, 3, 11, 30, 0);
    // The inputs build on each other by one field: ahead moves the opening time, complete sets
    // isComplete, bothComplete adds isCompleteHard. A change in the look can be traced to that
    // field.
    TowerView::AreaData opened;
    opened.dateAreaOpen = now.AddDays(-1);
    opened.stepNumClear = 5;
    opened.stepNumMax = 150;
    opened.stepNumClearHard = 2;
    opened.stepNumMaxHard = 60;
    TowerView::AreaData ahead = opened;
    ahead.dateAreaOpen = now.AddHours(1);
    TowerView::AreaData complete = opened;
    complete.isComplete = true;
    TowerView::AreaData bothComplete = complete;
    bothComplete.isCompleteHard = true;

    const auto unopened = TowerView::LookOf(ahead, false, now);
    EXPECT_FALSE(unopened.interactable);
    // One hour after 11:30 on 3 February; the month has no leading zero, the day has one.
    EXPECT_EQ(unopened.openDate, std::optional<std::string>("2/03 12:30\n OPEN"));
    EXPECT_FALSE(unopened.stepNum);
    EXPECT_FALSE(unopened.complete);

    // Once the opening time has passed, the step count takes the place of the date.
    const auto counting = TowerView::LookOf(opened, false, now);
    EXPECT_TRUE(counting.interactable);
    EXPECT_FALSE(counting.openDate);
    EXPECT_EQ(counting.stepNum, std::optional<std::string>("<color=yellow>5</color>/150"));
    EXPECT_FALSE(counting.hardIcon || counting.hardLock);

    const auto done = TowerView::LookOf(complete, false, now);
    EXPECT_TRUE(done.complete);
    EXPECT_FALSE(done.stepNum);

    // The hard side opens when the normal side is complete, and shows its own 2 of 60 instead of 5
    // of 150.
    const auto hardOpen = TowerView::LookOf(complete, true, now);
    EXPECT_TRUE(hardOpen.interactable);
    EXPECT_TRUE(hardOpen.hardIcon);
    EXPECT_FALSE(hardOpen.hardLock);
    EXPECT_EQ(hardOpen.stepNum, std::optional<std::string>("<color=yellow>2</color>/60"));

    // The opening time has passed, yet the hard side stays locked because isComplete is false. The
    // lock is shown together with the hard icon.
    const auto hardLocked = TowerView::LookOf(opened, true, now);
    EXPECT_FALSE(hardLocked.interactable);
    EXPECT_TRUE(hardLocked.hardLock);
    EXPECT_TRUE(hardLocked.hardIcon);
    EXPECT_FALSE(hardLocked.openDate) << "the hard view shows no opening time";

    const auto hardDone = TowerView::LookOf(bothComplete, true, now);
    EXPECT_TRUE(hardDone.complete);
    EXPECT_FALSE(hardDone.stepNum);
}

TEST(TowerViewRulesTest, TheBadgeGaugesAndStepPicturesHoldToWhatThereIs) {
    // Zero and negative counts give no badge; 99 is still written out, and 100 is where the text
    // becomes 99+.
    EXPECT_FALSE(SceneEventTowerView::BadgeText(0));
    EXPECT_FALSE(SceneEventTowerView::BadgeText(-3));
    EXPECT_EQ(SceneEventTowerView::BadgeText(1), std::optional<std::string>("1"));
    EXPECT_EQ(SceneEventTowerView::BadgeText(99), std::optional<std::string>("99"));
    EXPECT_EQ(SceneEventTowerView::BadgeText(100), std::optional<std::string>("99+"));

    EXPECT_FLOAT_EQ(SceneEventTowerView::GaugeValue(25, 100), 0.25f);
    // Dividing by a goal of 0 has no usable result, so such a gauge counts as full.
    EXPECT_FLOAT_EQ(SceneEventTowerView::GaugeValue(7, 0), 1.0f) << "a goal of 0 shows full";

    // The index is held between 0 and the last picture: 5 with three pictures gives 2, and -1
    // gives 0. Without pictures there is no last one to hold to, so no index comes back.
    EXPECT_EQ(SceneEventTowerView::PictureIndex(1, 3), std::optional<std::size_t>(1));
    EXPECT_EQ(SceneEventTowerView::PictureIndex(5, 3), std::optional<std::size_t>(2)) << "held to the last";
    EXPECT_EQ(SceneEventTowerView::PictureIndex(-1, 3), std::optional<std::size_t>(0));
    EXPECT_FALSE(SceneEventTowerView::PictureIndex(0, 0));
}

}  // namespace TowerViewRules
}  // namespace
