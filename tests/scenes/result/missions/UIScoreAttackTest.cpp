/*
 * Walks the score attack widget's bar through a week's reward tiers and checks where it stops, how
 * many tiers it passed and what it names as next. Tests fill the tier and reward tables first,
 * then place a widget with the play's result, and only then move it in and start the walk from the
 * move's callback. Several totals lie beyond 31 or 32 bits or a float's precision, so a narrowed
 * number would show up as a wrong tier or text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/time/ServerTime.h"
#include "scenes/result/missions/MissionsPageFixture.h"
#include "scenes/result/missions/MissionsPageTemplates.h"
#include "scenes/result/missions/UIScoreAttack.h"
#include "storage/master/EventMasters.h"

namespace ResultSceneTests {
namespace {

using Brevant::Data::TypeMap::GameResult::GameResultRes;
using Brevant::Data::TypeMap::MasterData::WeeklyTotalScoreRewardMst;
using Brevant::Data::TypeMap::MasterData::WeeklyTotalScoreRewardMstTable;
using Brevant::Scenes::GameResult::Missions::MissionsPageTemplates;
using Brevant::UI::GameResult::UIScoreAttack;

// The week's tiers, each rewarding item 900 + its place, active around the frozen clock.
class UIScoreAttackTest : public MissionsPageFixture {
protected:
    // The clock is set to a day between the start in 2001 and the end in 2029 that active tiers
    // get, so the tests do not depend on the real date.
    void SetUp() override {
        MissionsPageFixture::SetUp();
        Solvane::Http::Util::ServerTime::SetNow(
            Solvane::DateTime{2026, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Utc});
    }
    // In ascending order. The last two are above 2^31 - 1 and still fit 32 unsigned bits, which
    // catches a signed reading of a tier.
    static constexpr std::uint32_t Tiers[] = {1000, 2000, 3000, 3000000000u, 4000000000u};

    // The place i ties the rows together: tier 3000 at i = 2 gets id 3, reward 502 and item 902.
    // Inactive tiers keep the same rows but end in January 2001, long before the frozen clock.
    void fillTiers(const std::vector<std::uint32_t>& scores, bool active = true) {
        std::vector<WeeklyTotalScoreRewardMst> tiers;
        std::vector<RewardMst> lines;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            WeeklyTotalScoreRewardMst tier;
            tier.weeklyTotalScoreRewardMstId = static_cast<std::int32_t>(i + 1);
            tier.totalScore = scores[i];
            tier.rewardMstId = static_cast<std::int32_t>(500 + i);
            tier.startTime = Solvane::DateTime{2001, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
            tier.endTime = active ? Solvane::DateTime{2029, 12, 31, 0, 0, 0, Solvane::DateTimeKind::Utc}
                                  : Solvane::DateTime{2001, 1, 2, 0, 0, 0, Solvane::DateTimeKind::Utc};
            tiers.push_back(tier);
            lines.push_back(rewardLine(static_cast<std::int32_t>(i + 1), tier.rewardMstId,
                                       static_cast<std::int32_t>(900 + i), 1000));
        }
        fill(master<WeeklyTotalScoreRewardMstTable>(), tiers);
        fillRewards(lines);
    }
    // The total already includes the play's score, so the walk starts at their difference: 1500
    // with a score of 600 starts at 900.
    static GameResultRes::ScoreAttackResult play(std::uint64_t total, std::int32_t score) {
        GameResultRes::ScoreAttackResult result;
        result.totalScore = total;
        result.score = score;
        return result;
    }
    static UIScoreAttack* place(const GameResultRes::ScoreAttackResult& result) {
        auto* widget = MissionsPageTemplates::ScoreAttack()->Instantiate()->GetComponent<UIScoreAttack>();
        widget->Init(result);
        return widget;
    }
    // Enters and walks; counts the tiers passed as the times the bar starts again lower.
    struct Walk {
        bool ended = false;
        int passed = 0;
    };
    // The walk starts only once the move is done. The loop stops at its end or after the given
    // number of frames, so a walk that never ends comes back with ended still false.
    static Walk walk(UIScoreAttack& widget, int frames = 600) {
        Walk seen;
        widget.MoveIn([&widget, &seen] { widget.tweenProgress([&seen] { seen.ended = true; }); });
        float last = widget.sliderScore->Value();
        for (int i = 0; i < frames && !seen.ended; ++i) {
            Frames(1);
            const float now = widget.sliderScore->Value();
            // A bar on its way to 1500 from 900 fills up for tier 1000, falls back for tier 2000
            // and ends at 0.75: one drop, one tier passed.
            seen.passed += now < last ? 1 : 0;
            last = now;
        }
        return seen;
    }
    // Expects the cleared block in place of the progress block. The tiers have to be filled before
    // the call, because the widget is placed and initialized here.
    static void expectCleared(std::uint64_t total, std::int32_t score, int passed) {
        UIScoreAttack* widget = place(play(total, score));
        const Walk seen = walk(*widget);
        EXPECT_TRUE(seen.ended);
        EXPECT_EQ(seen.passed, passed);
        EXPECT_TRUE(widget->ClearGroup->ActiveSelf());
        EXPECT_FALSE(widget->scoreProgressRoot->ActiveSelf());
    }
};

TEST_F(UIScoreAttackTest, TheWalkPassesExactlyTheTiersTheNewTotalReaches) {
    struct Case {
        const char* name;
        std::uint64_t total;
        std::int32_t score;
        int passed;
        // The new total divided by the next tier, not the share of the way between two tiers: 1500
        // towards 2000 is 0.75 and not 0.5.
        float value;
        std::string next;
        std::string reward;
    };
    const std::vector<Case> cases{
        {"inside the first tier", 500, 300, 0, 0.5f, "あと500", "Item 900"},
        {"one tier passed", 1500, 600, 1, 0.75f, "あと500", "Item 901"},
        {"two tiers passed", 2500, 2000, 2, 2500.0f / 3000.0f, "あと500", "Item 902"},
        {"a tier reached exactly counts as passed", 2000, 500, 1, 2000.0f / 3000.0f, "あと1,000", "Item 902"},
        // A single-precision total would read 3,999,999,999 as the next tier itself.
        {"one short of a tier above 2^31", 3999999999ull, 1000000000, 1, 3999999999.0f / 4000000000.0f,
         "あと1", "Item 904"},
    };
    fillTiers({std::begin(Tiers), std::end(Tiers)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScoreAttack* widget = place(play(c.total, c.score));
        const Walk seen = walk(*widget);
        EXPECT_TRUE(seen.ended);
        EXPECT_EQ(seen.passed, c.passed);
        EXPECT_NEAR(widget->sliderScore->Value(), c.value, 1e-4f);
        EXPECT_EQ(text(widget->nextScoreText), c.next);
        EXPECT_TRUE(widget->nextScoreText->Enabled());
        EXPECT_EQ(text(widget->textItemName), c.reward);
        EXPECT_EQ(text(widget->rewardCountText), "×1,000");
        EXPECT_FALSE(widget->ClearGroup->ActiveSelf());
        EXPECT_FALSE(widget->IsMoveIn());
        Engine::Destroy(widget->GetSceneObject());
    }
}

TEST_F(UIScoreAttackTest, ATotalAbove2To32PastTheLastTierShowsTheClearedBlock) {
    // 2^32 + 500: its low 32 bits alone would start the walk from scratch. Past every tier, the walk
    // ends at once.
    fillTiers({std::begin(Tiers), std::end(Tiers)});
    // The play started at 3,294,967,796, below the last tier of 4,000,000,000, and still no drop
    // of the bar is expected.
    expectCleared(4294967796ull, 1000000000, 0);
}

TEST_F(UIScoreAttackTest, AWeekWithoutActiveTiersShowsTheClearedBlockAtOnce) {
    fillTiers({std::begin(Tiers), std::end(Tiers)}, false);
    // With active tiers the same play passes the tier at 1000; here the number is 0, so the dates
    // alone decide.
    expectCleared(1500, 600, 0);
}

TEST_F(UIScoreAttackTest, ASkipDuringATweenLetsItFinishAndWalksTheRestAtOnce) {
    fillTiers({std::begin(Tiers), std::end(Tiers)});
    UIScoreAttack* widget = place(play(2500, 2000));
    bool ended = false;
    widget->MoveIn([&] { widget->tweenProgress([&] { ended = true; }); });
    // The play goes from 500 to 2500, so the bar begins at 500 / 1000 = 0.5. Beyond 0.6 the first
    // tween is surely under way when the skip comes.
    ASSERT_TRUE(until([&] { return widget->sliderScore->Value() > 0.6f; }));
    widget->SkipAnimation();
    EXPECT_FALSE(widget->IsMoveIn());
    ASSERT_TRUE(until([&] { return ended; }, 60)) << "the running tween ends the walk within its own length";
    // The skip shortens the way but not the outcome: bar and item are those of the unskipped walk
    // to 2500.
    EXPECT_NEAR(widget->sliderScore->Value(), 2500.0f / 3000.0f, 1e-4f);
    EXPECT_EQ(text(widget->textItemName), "Item 902");
    EXPECT_EQ(widget->TargetScore(), 2500u);
}

}  // namespace
}  // namespace ResultSceneTests
