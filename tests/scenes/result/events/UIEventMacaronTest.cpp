/*
 * Checks the macaron event panel, its bonus stage and the grouping and staged display of tower
 * event points. Tests build a widget from its template, fill it through SetUI and then read texts
 * and node states. Where timing matters they run the reveal frame by frame through
 * framesUntilDone, or step a fixed number of frames, and compare with the frame count of half a
 * second. Reveals start only after SetUI, because the data decides which waits they contain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/loop/Loop.h"
#include "support/FrameStepping.h"

#include "scenes/result/events/EventWidgetsFixture.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIEventMacaronBonusStage.h"
#include "scenes/result/events/UIEventTower.h"
#include "scenes/result/events/UIEventTowerEventPointView.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::UIEventMacaron;
using Brevant::Scenes::GameResult::UIEventMacaronBonusStage;
using Brevant::Scenes::GameResult::UIEventTowerEventPointView;

// Frames from the start of a reveal until it calls back.
int framesUntilDone(const std::function<void(std::function<void()>)>& reveal) {
    bool done = false;
    reveal([&done] { done = true; });
    int frames = 0;
    // The cap ends the loop for a reveal that never calls back; the 1000 it returns then fails the
    // frame comparison. A reveal that calls back at once gives 0.
    while (!done && frames < 1000) {
        Engine::Loop::StepFrames(1, TestSupport::kFrame);
        ++frames;
    }
    return frames;
}

class UIEventMacaronTest : public EventWidgetsFixture {
protected:
    static UIEventMacaron::ClassData play(std::int32_t chanceRate) {
        UIEventMacaron::ClassData data;
        data.EventName = "マカロンを{0}個集めよう";
        data.MacaronBase = 1200;
        data.MemberBonus = 300;
        data.MacaronResult = 4500;
        data.MacaronMax = 5000;
        data.HeartUse = 2;
        // The rate is a percentage and the field a multiplier: 150 becomes 1.5, and 0 stays 0,
        // which hides the block.
        data.ChanceTimeBonus = static_cast<float>(chanceRate) / 100.0f;
        return data;
    }
};

TEST_F(UIEventMacaronTest, TheChanceTimeRateShowsAsAMultiplierOrHidesItsBlock) {
    struct Case {
        std::int32_t rate;
        bool block;
        const char* shownText;
    };
    // The multiplier is written without needless decimals, so 200 gives "×2". At rate 0 the text
    // is not written at all, and the marker set before SetUI has to survive.
    for (const Case& c : {Case{150, true, "×1.5"}, Case{200, true, "×2"}, Case{0, false, "<unset>"}}) {
        auto* macaron = make<UIEventMacaron>("UIEventMacaron");
        ASSERT_NE(macaron, nullptr);
        macaron->textChanceTime->SetText("<unset>");
        macaron->SetUI(play(c.rate));
        EXPECT_EQ(shown(macaron->objChanceTimeBlock), c.block) << c.rate;
        EXPECT_EQ(text(macaron->textChanceTime), c.shownText) << c.rate;
    }
    auto* macaron = make<UIEventMacaron>("UIEventMacaron");
    macaron->SetUI(play(0));
    // The goal in the mission name is MacaronMax without a thousands separator, while the number
    // fields below have one. The result value comes from MacaronBase (1,200) and the slider count
    // from MacaronResult (4,500).
    EXPECT_EQ(text(macaron->textMissionName), "マカロンを5000個集めよう");
    EXPECT_EQ(text(macaron->textResultValue), "1,200");
    EXPECT_EQ(text(macaron->textSliderProgressCount), "4,500");
    EXPECT_EQ(text(macaron->textHeartUse), "×2");
}

TEST_F(UIEventMacaronTest, TheRevealStepsByHalfSecondsOverTheBlocksItHas) {
    auto revealFrames = [](UIEventMacaron::ClassData data, bool skip) {
        // A new widget for each run keeps the node states and the skip of an earlier reveal out of
        // the measurement.
        auto* macaron = make<UIEventMacaron>("UIEventMacaron");
        macaron->SetUI(std::move(data));
        if (skip) {
            // The skip is set before the reveal starts, so it has to apply to waits that have not
            // begun yet.
            macaron->SkipAnimation();
        }
        const int frames = framesUntilDone([macaron](auto done) { macaron->tweenProgress(done); });
        // The blocks must end up shown on each path, skipped or not. objChanceTime is expected on
        // even at rate 0, where objChanceTimeBlock is off.
        EXPECT_TRUE(shown(macaron->objResult) && shown(macaron->objResultBonus) && shown(macaron->objChanceTime) &&
                    shown(macaron->objResultAll));
        return frames;
    };
    const int plain = revealFrames(play(0), false);
    const int chance = revealFrames(play(150), false);
    auto allClear = play(0);
    allClear.isAllClear = true;
    const int cleared = revealFrames(allClear, false);
    const int skipped = revealFrames(play(150), true);
    // Waits are compared in frames: two halves for the plain run, three with chance time and one
    // when all is cleared. The tolerances leave room for the few frames spent between waits.
    const int half = static_cast<int>(0.5f / TestSupport::kFrame);
    EXPECT_NEAR(plain, 2 * half, 6) << "the first wait and the last";
    EXPECT_NEAR(chance - plain, half, 3) << "the chance-time block adds a wait";
    EXPECT_NEAR(plain - cleared, half, 3) << "all cleared: no first wait";
    EXPECT_LT(skipped, 10);
}

TEST_F(UIEventMacaronTest, TheRankingLineShowsOnlyInTheExtraPeriodWithAKnownTime) {
    // The 59 seconds must be dropped, not rounded up: the line reads 07:58. Month and day have no
    // leading zero, the hour has one.
    const Solvane::DateTime known(2024, 3, 5, 7, 58, 59, Solvane::DateTimeKind::Local);
    struct Case {
        bool extra;
        Solvane::DateTime limit;
        bool shown;
    };
    // The line needs both conditions: a known time outside the extra period hides it, and so does
    // MinValue, the mark for no known time, inside it.
    for (const Case& c : {Case{false, known, false}, Case{true, known, true},
                          Case{true, Solvane::DateTime::MinValue(), false}}) {
        auto* macaron = make<UIEventMacaron>("UIEventMacaron");
        auto data = play(0);
        data.IsExtraPeriod = c.extra;
        data.dateExtraPeriod = c.limit;
        macaron->SetUI(data);
        EXPECT_EQ(macaron->textRankingLimit->GetSceneObject()->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(text(macaron->textRankingLimit), "ランキング集計 3/5 07:58まで");
        }
    }
}

TEST_F(UIEventMacaronTest, TheBonusStageShowsItsClearAndRewardOnlyWhenCleared) {
    for (const bool clear : {false, true}) {
        auto* stage = make<UIEventMacaronBonusStage>("UIEventMacaronBonusStage");
        ASSERT_NE(stage, nullptr);
        UIEventMacaronBonusStage::ClassData data;
        data.Comment = "{0}個集めよう";
        data.MacaronResult = 1234;
        data.MacaronMax = 2000;
        data.isClear = clear;
        data.RewardItem = {11, 3000, "ゴールド"};
        stage->SetUI(data);
        // As on the main panel, the goal in the sentence has no separator, while the progress text
        // below groups both numbers.
        EXPECT_EQ(text(stage->textMissionName), "2000個集めよう");
        EXPECT_EQ(text(stage->textResultValue), "<size=40>1,234</size>/2,000");
        EXPECT_EQ(shown(stage->objClearTitle), clear);
        EXPECT_EQ(shown(stage->objItemBlock), clear);
        const int frames = framesUntilDone([stage](auto done) { stage->tweenProgress(done); });
        EXPECT_TRUE(shown(stage->objResult));
        // The item animation node is read after the reveal has called back, since the reveal is
        // what turns it on.
        EXPECT_EQ(shown(stage->objItemAnim), clear);
        const int half = static_cast<int>(0.5f / TestSupport::kFrame);
        // A cleared stage adds a second half-second wait for the reward; an uncleared one calls
        // back after the first.
        EXPECT_NEAR(frames, clear ? 2 * half : half, 6) << clear;
        if (clear) {
            EXPECT_EQ(text(stage->textItemNum), "3,000");
            EXPECT_EQ(text(stage->textItemName), "ゴールド");
        }
    }
}

TEST_F(UIEventMacaronTest, AGoalTextThatIsNoFormatIsShownAsItIs) {
    auto* macaron = make<UIEventMacaron>("UIEventMacaron");
    auto data = play(0);
    // {1} has no matching argument and the last brace is never closed. SetUI must neither throw
    // nor cut the text, but fall back to the raw string.
    data.EventName = "マカロン{1}個{";
    macaron->SetUI(data);
    EXPECT_EQ(text(macaron->textMissionName), "マカロン{1}個{");
}

using UIEventTowerPointsTest = EventWidgetsFixture;

TEST_F(UIEventTowerPointsTest, TreasuresAreGroupedByPointValueWithARowEach) {
    // The pairs are point value and item id, given out of order. Five treasures with two of value
    // 100 make four groups, sorted ascending: 50, 100, 300, 1000.
    const auto groups =
        UIEventTowerEventPointView::GroupByPoint({{300, 9003}, {100, 9001}, {100, 9002}, {50, 9000}, {1000, 9004}});
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].Point, 50);
    EXPECT_EQ(groups[1].Point, 100);
    EXPECT_EQ(groups[1].PointNum, 2);
    EXPECT_EQ(groups[1].ItemId, 9001) << "the first treasure of the value";
    EXPECT_EQ(groups[2].PointNum, 1);
}

TEST_F(UIEventTowerPointsTest, EveryPointValueGetsARowAndNoTreasureShowsNone) {
    struct Case {
        std::vector<UIEventTowerEventPointView::Treasure> found;
        std::size_t rows;
        bool title;
        const char* count;
    };
    // Rows follow distinct values while the count follows treasures: 100, 100 and 300 give two
    // rows but "3". With nothing found the title is disabled and the count still reads 0.
    for (const Case& c : {Case{{}, 0, false, "<size=24>×</size>0"},
                          Case{{{100, 1}, {100, 1}, {300, 3}}, 2, true, "<size=24>×</size>3"},
                          Case{{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 6, true, "<size=24>×</size>6"}}) {
        auto* tower = make<Brevant::Scenes::GameResult::UIEventTower>("UIEventTower");
        ASSERT_NE(tower, nullptr);
        UIEventTowerEventPointView& panel = *tower->viewEventPoint;
        UIEventTowerEventPointView::ClassData data;
        data.DeedBoxNum = static_cast<std::int32_t>(c.found.size());
        data.EventPoints = UIEventTowerEventPointView::GroupByPoint(c.found);
        data.EventPointAll = 12345;
        panel.SetUI(data);
        std::size_t rows = 0;
        for (const auto& row : panel.listEventPoint) {
            // Only active rows count, because the list may hold null or inactive entries.
            rows += row && row->GetSceneObject()->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(rows, c.rows) << c.found.size();
        EXPECT_EQ(panel.imageTitle->Enabled(), c.title);
        EXPECT_EQ(text(panel.textDeedBoxNum), c.count);
        EXPECT_EQ(text(panel.textAllEventPoint), "12,345pt");
        if (c.rows == 2) {
            EXPECT_EQ(text(panel.listEventPoint[0]->textPoint), "100pt");
            EXPECT_EQ(text(panel.listEventPoint[0]->textPointNum), "<size=24>×</size>2");
        }
    }
}

TEST_F(UIEventTowerPointsTest, WithoutBonusesTheMemberBlockIsPassedOverAndTheTotalFollowsAfterOneWait) {
    auto* tower = make<Brevant::Scenes::GameResult::UIEventTower>("UIEventTower");
    UIEventTowerEventPointView& panel = *tower->viewEventPoint;
    // Fixed times keep the test independent of the template's own. With 0.2 of delay and 0.5 per
    // wait, the checks come at about 0.5, 1.0 and 1.5 seconds; one more wait for the member block
    // would push the total past the last check.
    panel.timeViewDelay = 0.2f;
    panel.timeViewWait = 0.5f;
    panel.SetUI({});
    panel.GetSceneObject()->SetActive(true);
    panel.PlayAnim();
    const int half = static_cast<int>(0.5f / TestSupport::kFrame);
    Frames(half);
    EXPECT_TRUE(shown(panel.objDeedBox));
    EXPECT_FALSE(shown(panel.objEventPoint));
    Frames(half);
    EXPECT_TRUE(shown(panel.objEventPoint));
    Frames(half);
    EXPECT_TRUE(shown(panel.objEventPointAll));
    EXPECT_FALSE(shown(panel.objMemberBonus));
}

}  // namespace
}  // namespace ResultSceneTests
