/*
 * Checks the reward ladders of the score popup, first as plain row lists and then as an opened
 * popup. The fixture fixes the server time, puts the popup template among the scene's assets and
 * offers helpers that fill the weekly and high-score tables with rows in force at that time. Most
 * tests call the popup's static functions directly and compare order, reached marks and the
 * position of the "now" mark. The last ones open the two variants, and one lists the rewards
 * earned in a play.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/pregame/panel/PanelFixture.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"

namespace {
namespace UIPopupScoreRewardTests {

using namespace PanelTests;
using Brevant::App::PreGame::UIPopupScoreRewardController;
using Brevant::App::PreGame::UIPopupScoreRewardView;
using Popup = UIPopupScoreRewardController;

// The fixed time lies inside the 2001 to 2029 period that the helper rows use, so none of them
// drops out as expired or not yet begun.
const Solvane::DateTime kNow{2026, 3, 18, 12, 0, 0, Solvane::DateTimeKind::Utc};  // a Wednesday

class UIPopupScoreRewardTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        Solvane::Http::Util::ServerTime::SetNow(kNow);
        auto* assets = part("PreGamePopupAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "PreGameScene/PopupPreGame";
        // Only this template goes into the directory. The test of the after-play variant relies on
        // that variant's own contents being absent.
        assets->Assets = {Brevant::App::PreGame::UIPopupScoreRewardTemplate::Make()};
    }
    static Solvane::DateTime inForce() {
        return Solvane::DateTime{2001, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
    }
    static Solvane::DateTime until() {
        return Solvane::DateTime{2029, 12, 31, 0, 0, 0, Solvane::DateTimeKind::Utc};
    }
    // Weekly tiers, tier i paying reward 500 + i (item 900 + i).
    void weekly(const std::vector<std::uint32_t>& scores) {
        std::vector<WeeklyTotalScoreRewardMst> rows;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            WeeklyTotalScoreRewardMst row;
            row.weeklyTotalScoreRewardMstId = static_cast<std::int32_t>(i + 1);
            row.totalScore = scores[i];
            row.rewardMstId = static_cast<std::int32_t>(500 + i);
            row.startTime = inForce();
            row.endTime = until();
            rows.push_back(row);
        }
        FillMaster<WeeklyTotalScoreRewardMstTable>(rows);
    }
    // High-score rows of (score, reward id) in table order.
    void highScores(const std::vector<std::pair<std::uint32_t, std::int32_t>>& scores) {
        std::vector<HighScoreRewardMst> rows;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            HighScoreRewardMst row;
            row.highScoreRewardMstId = static_cast<std::int32_t>(i + 1);
            row.score = scores[i].first;
            row.rewardId = scores[i].second;
            row.startTime = inForce();
            row.endTime = until();
            rows.push_back(row);
        }
        FillMaster<HighScoreRewardMstTable>(rows);
    }
    static std::vector<std::uint64_t> scores(const std::vector<Popup::WeeklyData>& rows) {
        std::vector<std::uint64_t> out;
        for (const auto& row : rows) {
            out.push_back(row.Score);
        }
        return out;
    }
    // Gives the position of the first row marked as now, or -1 when no row is marked.
    static std::int32_t nowAt(const std::vector<Popup::WeeklyData>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].isNow) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
};

TEST_F(UIPopupScoreRewardTest, TheWeeklyLadderShowsReversedWithTheNowMarkOnTheNextThreshold) {
    weekly({1000, 2000, 3000});
    rewards({{500, 900, 1}, {501, 901, 2}, {502, 902, 3}});
    struct Case {
        std::uint64_t total;
        std::int32_t clearIndex;
        std::int32_t now;  // position in the reversed list, -1 for none
    };
    // A total equal to a threshold has reached it.
    for (const Case c : {Case{0, 0, 2}, Case{1000, 1, 1}, Case{2999, 2, 0}, Case{3000, 3, -1}}) {
        SCOPED_TRACE(c.total);
        // The start value -7 is one that no case expects, so a call that left the index unwritten
        // would fail the check.
        std::int32_t clearIndex = -7;
        const auto rows = Popup::MakeWeekly(c.total, clearIndex);
        EXPECT_EQ(scores(rows), (std::vector<std::uint64_t>{3000, 2000, 1000}));
        // The index counts the tiers reached. A total of 2999 has reached 1000 and 2000, so the
        // index is 2 and the mark is on 3000, which is position 0 in the reversed list. At 3000
        // all three are reached and no next threshold is left to mark.
        EXPECT_EQ(clearIndex, c.clearIndex);
        EXPECT_EQ(nowAt(rows), c.now);
        // Position 2 of the reversed list is the lowest tier, 1000, so it counts as got in every
        // case but the total of 0.
        EXPECT_EQ(rows[2].IsItemGet, c.total >= 1000);
        // Position 0 is the highest tier, the third one filled in, which pays reward 502: three of
        // item 902.
        EXPECT_EQ(rows[0].ItemName, "Item 902");
        EXPECT_EQ(rows[0].ItemNum, 3);
    }
}

TEST_F(UIPopupScoreRewardTest, HighScoreRowsOfOneScoreMakeOneGroupAndAFirstZeroIsNotListed) {
    highScores({{0, 600}, {100, 601}, {100, 602}, {200, 603}});
    rewards({{600, 800, 1}, {601, 801, 2}, {602, 802, 3}, {603, 803, 4}});
    std::int32_t reached = -7;
    const auto groups = Popup::MakeHighScore(150, reached);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Score, 100u);
    ASSERT_EQ(groups[0].itemListData.size(), 2u);
    EXPECT_EQ(groups[0].itemListData[0].ItemName, "Item 801");
    EXPECT_EQ(groups[0].itemListData[1].ItemNum, 3);
    EXPECT_EQ(groups[1].Score, 200u);
    // Here the value is the index of the last group reached, not a count: a best score of 150 has
    // passed only the group of 100, at index 0.
    EXPECT_EQ(reached, 0);
    // Table order; the mark counts from the end by the groups reached.
    EXPECT_TRUE(groups[1].isNow);
    EXPECT_FALSE(groups[0].isNow);
}

TEST_F(UIPopupScoreRewardTest, WithFiveGroupsAndTwoReachedTheNowMarkSitsAtPosition3) {
    highScores({{100, 600}, {200, 600}, {300, 600}, {400, 600}, {500, 600}});
    rewards({{600, 800, 1}});
    // The mark's position is the number of groups less the number reached. A best of 250 reaches
    // two, so 5 - 2 = 3; 500 reaches all five, so 5 - 5 = 0. With none reached the result would be
    // 5, past the end, and no group is marked.
    for (const auto& [best, position] :
         std::vector<std::pair<std::uint64_t, int>>{{250, 3}, {0, -1}, {500, 0}}) {
        SCOPED_TRACE(best);
        std::int32_t reached = 0;
        const auto groups = Popup::MakeHighScore(best, reached);
        ASSERT_EQ(groups.size(), 5u);
        int marked = -1;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            marked = groups[i].isNow ? static_cast<int>(i) : marked;
        }
        EXPECT_EQ(marked, position);
    }
}

TEST_F(UIPopupScoreRewardTest, ScrollPositionsStayWithinTheList) {
    struct Case {
        std::int32_t index;
        std::size_t rows;
        float position;
    };
    // Three rows fit in the four shown: a step of 1, held at the end; an index past the hidden rows
    // stops at the end, a missing one at the start.
    for (const Case c :
         {Case{2, 3, 1.0f}, Case{0, 3, 0.0f}, Case{2, 8, 0.5f}, Case{9, 8, 1.0f}, Case{-1, 8, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.rows));
        EXPECT_FLOAT_EQ(UIPopupScoreRewardView::ScrollPosition(c.index, c.rows, 4), c.position);
    }
}

TEST_F(UIPopupScoreRewardTest, TheWeekEndsOnTheComingSundayAtOneSecondToMidnight) {
    using Solvane::DateTime;
    using Solvane::DateTimeKind;
    struct Case {
        DateTime now;
        DateTime end;
    };
    const std::vector<Case> cases{
        {DateTime{2026, 3, 18, 12, 0, 0, DateTimeKind::Utc},
         DateTime{2026, 3, 22, 23, 59, 59, DateTimeKind::Utc}},
        {DateTime{2026, 3, 22, 0, 0, 1, DateTimeKind::Utc},
         DateTime{2026, 3, 22, 23, 59, 59, DateTimeKind::Utc}},
        {DateTime{2026, 3, 21, 23, 59, 59, DateTimeKind::Utc},
         DateTime{2026, 3, 22, 23, 59, 59, DateTimeKind::Utc}},
    };
    // The cases are a Wednesday noon, the first second after midnight on the Sunday itself, and
    // the last second of the Saturday. All three end on the same Sunday, so a Sunday belongs to
    // the week it closes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString("yyyy/MM/dd HH:mm:ss"));
        EXPECT_EQ(Popup::WeekEnd(c.now), c.end);
    }
}

TEST_F(UIPopupScoreRewardTest, ThePreGameVariantOpensInAFrameWithBothLaddersAndTheWeeksScores) {
    weekly({1000, 2000, 3000});
    highScores({{100, 600}, {200, 601}});
    rewards({{500, 900, 1}, {501, 901, 2}, {502, 902, 3}, {600, 800, 1}, {601, 801, 1}});
    auto& user = DataManager::Instance().User();
    user.TotalWeekHighScore = 2500;
    user.WeekHighScore = 150;
    int closed = 0;
    // The callback counts closings. It must still stand at 0 at the end, since opening the popup
    // and switching its section do not close it.
    Popup* popup = Popup::Open([&] { ++closed; });
    ASSERT_NE(popup, nullptr);
    Frames(3);
    UIPopupScoreRewardView& shown = *popup->view;
    EXPECT_EQ(shown.textTotalScore->Text(), "2,500");
    EXPECT_EQ(shown.textHighScore->Text(), "150");
    EXPECT_FALSE(shown.textScoreTimeLimit->Text().empty());
    // Three weekly tiers and two high-score groups make five row objects, so both ladders are
    // built at once although only one section is visible.
    EXPECT_EQ(shown.instancedObject.size(), 5u);
    // The weekly section shows first.
    EXPECT_TRUE(shown.objScore->ActiveSelf());
    EXPECT_FALSE(shown.objHighScore->ActiveSelf());
    shown.SetActiveHiscore(true);
    EXPECT_FALSE(shown.objScore->ActiveSelf());
    EXPECT_TRUE(shown.objHighScore->ActiveSelf());
    EXPECT_EQ(closed, 0);
}

TEST_F(UIPopupScoreRewardTest, TheAfterPlayVariantWithoutItsContentsGoesOnAtOnce) {
    int closed = 0;
    // With no popup to show, the call returns null but still runs the callback once, so a caller
    // that waits for the close is not left waiting.
    EXPECT_EQ(
        Popup::Open(std::vector<Popup::Reward>{{.totalScore = 1000, .rewardMstId = 500}}, [&] { ++closed; }),
        nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(UIPopupScoreRewardTest, TheEarnedRewardsListLastFirstAllGot) {
    rewards({{500, 900, 1}, {501, 901, 2}});
    const auto rows = Popup::MakeEarned(
        {{.totalScore = 1000, .rewardMstId = 500}, {.totalScore = 2000, .rewardMstId = 501}});
    // The input runs from the lower to the higher threshold and the list comes out reversed. Each
    // row counts as got, so there is no next goal to mark as now.
    EXPECT_EQ(scores(rows), (std::vector<std::uint64_t>{2000, 1000}));
    EXPECT_TRUE(rows[0].IsItemGet && rows[1].IsItemGet);
    EXPECT_EQ(nowAt(rows), -1);
    EXPECT_EQ(rows[0].ItemName, "Item 901");
}

}  // namespace UIPopupScoreRewardTests
}  // namespace
