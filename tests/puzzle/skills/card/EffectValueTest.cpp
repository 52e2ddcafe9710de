/*
 * Checks the effect a card carries, from its master row to the amount it grants and the texts it
 * shows, and then the container that holds a team's waiting effects. Generate picks a class by
 * effect type, and that class decides whether the amount is fixed or a per mille share of the
 * total passed in. The container takes card ids into a standby list, and a getter for one kind
 * sums the matching waiting cards and removes them. Because of that removal, the order of getter
 * calls matters in the container tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/skills/card/CardSkillFixture.h"
#include "puzzle/skills/card/EffectValueContainer.h"
#include "puzzle/skills/card/EffectValueKinds.h"

namespace {
namespace EffectValueTests {

using namespace CardSkillTests;
using Brevant::Scenes::Puzzle::EffectValueContainer;
using Ids = std::vector<int32_t>;

// Builds an effect straight from a master row, with no team or user card involved.
std::unique_ptr<EffectValue> effect(Effect kind, Value value, int32_t num,
                                    Trigger condition = Trigger::AtStart, int64_t target = 0) {
    return EffectValue::Generate(SkillRow({condition, target, kind, value, num}));
}

// The cast to a reference throws std::bad_cast when Generate made another class, so each use also
// checks the type. The result refers into the pointer's object, so with a temporary it must be
// used within the same expression.
template <class Kind>
const Kind& as(const std::unique_ptr<EffectValue>& e) {
    return dynamic_cast<const Kind&>(*e);
}

TEST(EffectValueGenerate, EachKindGetsItsClassAndTheValueTypeItKeeps) {
    struct Case {
        int32_t effectType;
        Value rowValue;
        Effect category;
        Value kept;
    };
    // Score, gold and skill keep the row's value type. Time is forced to a fixed amount, and
    // showtime and bomb range to a ratio, whatever the row says. Types 0 and 7 lie outside the
    // known kinds and fall back to Empty.
    const Case cases[] = {
        {1, Value::Ratio, Effect::Score, Value::Ratio},
        {2, Value::RealNumber, Effect::Gold, Value::RealNumber},
        {3, Value::Ratio, Effect::Time, Value::RealNumber},
        {4, Value::Ratio, Effect::Skill, Value::Ratio},
        {5, Value::RealNumber, Effect::ShowTime, Value::Ratio},
        {6, Value::RealNumber, Effect::BombRange, Value::Ratio},
        {0, Value::Ratio, Effect::Empty, Value::RealNumber},
        {7, Value::Ratio, Effect::Empty, Value::RealNumber},
    };
    for (const Case& c : cases) {
        auto row = std::make_shared<Row>();
        row->effectType = c.effectType;
        row->effectArithmeticType = static_cast<int32_t>(c.rowValue);
        row->conditionType = 4;
        const auto made = EffectValue::Generate(row);
        EXPECT_EQ(made->Category(), c.category) << c.effectType;
        EXPECT_EQ(made->type(), c.kept) << c.effectType;
    }
    // A null card still yields an object, so callers can ask for its category or text without a
    // null check.
    const auto empty = EffectValue::FromUserCard(nullptr);
    EXPECT_EQ(empty->Category(), Effect::Empty);
    EXPECT_EQ(empty->conditionType(), Trigger::Empty);
    EXPECT_EQ(empty->masterdata(), nullptr);
    EXPECT_EQ(empty->GetValueText(), "");
}

// Shares are amount times total over 1000, cut toward zero: 50 of 999 is 49.95 and gives 49, and
// 100 of -999 gives -99 where flooring would give -100. An Invalid value type grants 0. A fixed
// skill amount is scaled to thousandths, 2 to 2000. Bomb range returns only the extra reach, 38
// for 200 per mille of 190.
TEST(EffectValueAmounts, FixedAmountsAndPerMilleSharesTruncate) {
    EXPECT_EQ(as<EffectValue::Score>(effect(Effect::Score, Value::Ratio, 50)).GetValue(999), 49u);
    EXPECT_EQ(as<EffectValue::Score>(effect(Effect::Score, Value::RealNumber, 3000)).GetValue(999), 3000u);
    EXPECT_EQ(as<EffectValue::Score>(effect(Effect::Score, Value::Invalid, 3000)).GetValue(999), 0u);
    EXPECT_EQ(as<EffectValue::Gold>(effect(Effect::Gold, Value::Ratio, 100)).GetValue(999), 99);
    EXPECT_EQ(as<EffectValue::Gold>(effect(Effect::Gold, Value::Ratio, 100)).GetValue(-999), -99)
        << "toward zero";
    EXPECT_EQ(as<EffectValue::Gold>(effect(Effect::Gold, Value::RealNumber, 70)).GetValue(999), 70);
    EXPECT_EQ(as<EffectValue::Skill>(effect(Effect::Skill, Value::RealNumber, 2)).GetValue(4000), 2000);
    EXPECT_EQ(as<EffectValue::Skill>(effect(Effect::Skill, Value::Ratio, 250)).GetValue(4000), 1000);
    EXPECT_EQ(as<EffectValue::Skill>(effect(Effect::Skill, Value::Invalid, 250)).GetValue(4000), 0);
    EXPECT_EQ(as<EffectValue::Time>(effect(Effect::Time, Value::Ratio, 2500)).GetValue(), 2500);
    EXPECT_EQ(as<EffectValue::ShowTime>(effect(Effect::ShowTime, Value::RealNumber, 100)).GetRate(), 100);
    EXPECT_FLOAT_EQ(as<EffectValue::BombRange>(effect(Effect::BombRange, Value::Ratio, 200)).GetValue(190.0f),
                    38.0f);
    EXPECT_FLOAT_EQ(as<EffectValue::BombRange>(effect(Effect::BombRange, Value::Ratio, 500)).GetValue(190.0f),
                    95.0f);
}

// Multiplying first would overflow: 18e18 times 500 is 9e21, far above the 64-bit limit of about
// 1.8e19. The full 1000 per mille of the largest gold total must return it exactly, so precision
// may not be lost either.
TEST(EffectValueAmounts, ALargeTotalIsNeverWrappedIntoASmallShare) {
    const uint64_t score = 18'000'000'000'000'000'000u;
    EXPECT_EQ(as<EffectValue::Score>(effect(Effect::Score, Value::Ratio, 500)).GetValue(score),
              9'000'000'000'000'000'000u);
    const int64_t gold = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(as<EffectValue::Gold>(effect(Effect::Gold, Value::Ratio, 1000)).GetValue(gold), gold);
    EXPECT_EQ(as<EffectValue::Skill>(effect(Effect::Skill, Value::Ratio, 500)).GetValue(4'000'000'000),
              2'000'000'000);
}

class EffectValueTextTest : public CardSkillFixture {
protected:
    // Held as a member so that the catalogs are in place for the whole test body; the expected
    // texts depend on them.
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_LOCALES_DIR};
};

TEST_F(EffectValueTextTest, ConditionTitlesFillTheThresholdGroupedInThousands) {
    struct Case {
        int32_t condition;
        int64_t target;
        std::string title;
    };
    // Conditions 1 and 3 have no number in their title, so the target 5 is ignored. Values outside
    // the known conditions, here 0 and 12, give the dashes.
    const Case cases[] = {
        {1, 5, "プレイ開始時"},
        {2, 30, "残り時間30秒以下"},
        {3, 5, "プレイ終了時"},
        {4, 1'000'000, "スコア1,000,000"},
        {5, 12'345, "コイン12,345"},
        {6, 50, "50コンボ以上"},
        {7, 3, "3回達成時"},
        {8, 2, "2回達成時"},
        {10, 1'500, "1,500回達成時"},
        {9, 4, "4個消去時"},
        {11, 300, "300個消去時"},
        {0, 5, "---"},
        {12, 5, "---"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(effect(Effect::Score, Value::RealNumber, 1, static_cast<Trigger>(c.condition), c.target)
                      ->GetConditionTitle(),
                  c.title)
            << c.condition;
    }
    EXPECT_EQ(EffectValue::FromUserCard(nullptr)->GetConditionTitle(), "---");
}

TEST_F(EffectValueTextTest, ValueTextsShowPerMilleInPercentAndFixedAmountsByKind) {
    struct Case {
        Effect kind;
        Value value;
        int32_t num;
        std::string text;
    };
    // Percent and seconds keep one decimal even when it is zero, and 1250 milliseconds round up to
    // 1.3, although granted amounts are truncated. A fixed skill amount is shown in whole points,
    // not in the thousandths it grants.
    const Case cases[] = {
        {Effect::Score, Value::Ratio, 150, "15.0%アップ"},
        {Effect::Score, Value::RealNumber, 5000, "スコア5,000"},
        {Effect::Score, Value::Invalid, 5000, "---"},
        {Effect::Gold, Value::Ratio, 5, "0.5%アップ"},
        {Effect::Gold, Value::RealNumber, 1200, "コイン1,200"},
        {Effect::Gold, Value::Invalid, 1, "---"},
        {Effect::Skill, Value::Ratio, 250, "25.0%アップ"},
        {Effect::Skill, Value::RealNumber, 3, "スキルゲージ+3"},
        {Effect::Skill, Value::Invalid, 3, "---"},
        {Effect::Time, Value::RealNumber, 3000, "プレイ時間+3.0秒"},
        {Effect::Time, Value::RealNumber, 2500, "プレイ時間+2.5秒"},
        {Effect::Time, Value::RealNumber, 1250, "プレイ時間+1.3秒"},
        {Effect::ShowTime, Value::Ratio, 100, "10.0%アップ"},
        {Effect::BombRange, Value::Ratio, 500, "50.0%アップ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(effect(c.kind, c.value, c.num)->GetValueText(), c.text)
            << static_cast<int>(c.kind) << " " << c.num;
    }
}

class EffectValueContainerTest : public CardSkillFixture {
protected:
    // The container is given the address of what Wear returns, so the team has to be dressed
    // first. Calling again destroys the previous container along with its waiting ids.
    EffectValueContainer& Make(const std::vector<WornCard>& cards) {
        container.emplace(&Wear(cards));
        return *container;
    }
    std::optional<EffectValueContainer> container;
};

// The start condition is only a filler: these tests put ids on standby by hand, so no trigger has
// to fire.
WornCard worn(Effect kind, Value value, int32_t num, int32_t position = 0) {
    return WornCard{position, SkillTerms{Trigger::AtStart, 0, kind, value, num}};
}

// Ids count from 1 in the order the cards are worn. Both score cards work from the 999 passed in:
// 3000 fixed plus 49 as the share makes 3049. Taking the share after adding the fixed part would
// give 3199.
TEST_F(EffectValueContainerTest, AGrantTakesEveryWaitingCardOfItsKindOnceAndLeavesTheOthers) {
    Make({worn(Effect::Score, Value::RealNumber, 3000), worn(Effect::Time, Value::RealNumber, 2500, 1),
          worn(Effect::Score, Value::Ratio, 50, 2)});
    container->AddStandbyId(Ids{1, 2, 3});
    EXPECT_TRUE(container->HasCategory(Effect::Score));
    EXPECT_EQ(container->GetScore(999), 3049u);
    EXPECT_EQ(container->standbyIds(), (Ids{2})) << "the time card keeps waiting";
    EXPECT_FALSE(container->HasCategory(Effect::Score));
    EXPECT_EQ(container->GetScore(999), 0u);
    EXPECT_EQ(container->GetTime(), 2500);
    EXPECT_FALSE(container->IsStandby());
    EXPECT_EQ(container->GetTime(), 0) << "granted once";
}

// The repeated 2 and 1 are dropped, 99 belongs to no card of the team, and an empty optional adds
// nothing. What remains keeps the order of first arrival, and the gold is 10 plus 20.
TEST_F(EffectValueContainerTest, WaitingIdsAreTheTeamsCardsEachOnce) {
    Make({worn(Effect::Gold, Value::RealNumber, 10), worn(Effect::Gold, Value::RealNumber, 20, 1)});
    container->AddStandbyId(Ids{2, 2, 99, 1});
    container->AddStandbyId(Ids{1});
    container->AddStandbyId(std::optional<Ids>{});
    EXPECT_EQ(container->standbyIds(), (Ids{2, 1}));
    EXPECT_EQ(container->GetGold(0), 30);
}

// Card 1 has no skill, so its id is accepted but no getter used here removes it. Asking for a kind
// that nobody waits with returns 0. Dispose is what finally empties the list.
TEST_F(EffectValueContainerTest, ACardWithoutAnEffectKeepsWaitingAndGrantsNothing) {
    Make({WornCard{0, std::nullopt}, worn(Effect::Skill, Value::RealNumber, 2)});
    container->AddStandbyId(Ids{1, 2});
    EXPECT_EQ(container->GetSkill(0), 2000);
    EXPECT_FLOAT_EQ(container->GetBombRange(190.0f), 0.0f);
    EXPECT_EQ(container->GetShowTimeRate(), 0);
    EXPECT_EQ(container->standbyIds(), (Ids{1}));
    container->Dispose();
    EXPECT_FALSE(container->IsStandby());
}

// With a null team there is no card for an id to match, so adding one must neither crash nor leave
// it waiting.
TEST(EffectValueContainerWithoutTeam, IgnoresEveryId) {
    EffectValueContainer container(nullptr);
    container.AddStandbyId(Ids{1});
    EXPECT_FALSE(container.IsStandby());
}

}  // namespace EffectValueTests
}  // namespace
