/*
 * Checks how an event result splits its member bonuses between the team and the helper, and when a
 * tower stage counts as clear. withEffects fills the entries and runs FormatMember before a bonus
 * is read, and the tables of cases compare the member ids that come back.
 */
#include "services/result/EventData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {
namespace EventDataTests {

using Brevant::Data::TypeMap::GameResult::EventData;

EventData withEffects(const std::vector<std::int32_t>& effects) {
    EventData data;
    for (std::int32_t effect : effects) {
        data.member.push_back({.effect = effect});
    }
    // Ids go to the entries by position, so the fourth, 14, is the helper's. With fewer than four
    // effects the remaining ids find no entry.
    data.FormatMember({11, 12, 13, 14});
    return data;
}

std::vector<std::int32_t> membersOf(const std::vector<EventData::Bonus>& bonuses) {
    std::vector<std::int32_t> ids;
    for (const EventData::Bonus& bonus : bonuses) {
        ids.push_back(bonus.memberMstId);
    }
    return ids;
}

struct BonusCase {
    std::vector<std::int32_t> effects;
    std::vector<std::int32_t> teamBonuses;  // member ids
    std::optional<std::int32_t> helperBonus;
};

TEST(EventDataTest, TheTeamsBonusesNeverHoldTheHelpersAndTheHelpersNeedsAnEffect) {
    // In the first case 11 and 13 have effects 10 and 5, 12 drops out with 0, and 14 is left to
    // the helper. The -3 further down counts as no effect, just like 0.
    const std::vector<BonusCase> cases = {
        {{10, 0, 5, 20}, {11, 13}, 14},
        {{1, 1, 1, 0}, {11, 12, 13}, std::nullopt},
        {{0, -3, 0, 1}, {}, 14},
        {{4, 4, 4}, {11, 12}, std::nullopt},  // without a helper entry the last is still left out
        {{}, {}, std::nullopt},
    };
    for (const BonusCase& c : cases) {
        const EventData data = withEffects(c.effects);
        EXPECT_EQ(membersOf(data.GetMemberBonus()), c.teamBonuses) << testing::PrintToString(c.effects);
        const auto helper = data.GetHelperBonus();
        // Two empty optionals compare equal, so a case without a helper's bonus needs no branch of
        // its own.
        EXPECT_EQ(helper ? std::optional(helper->memberMstId) : std::nullopt, c.helperBonus)
            << testing::PrintToString(c.effects);
    }
}

struct TowerCase {
    std::optional<std::vector<std::int32_t>> steps;
    bool noticeToShow;
    bool clear;
};

TEST(EventDataTest, ATowerStageIsClearWithClearedStepsAndNoNoticeStillToShow) {
    // A missing step list and an empty one both mean not clear, even with no notice waiting.
    const std::vector<TowerCase> cases = {
        {std::vector<std::int32_t>{1}, false, true},
        {std::vector<std::int32_t>{1, 2}, true, false},
        {std::vector<std::int32_t>{}, false, false},
        {std::nullopt, false, false},
    };
    for (const TowerCase& c : cases) {
        EventData::TowerStageData stage;
        stage.clearStepList = c.steps;
        stage.isAreaCompleteShow = c.noticeToShow;
        EXPECT_EQ(stage.isClear(), c.clear)
            << testing::PrintToString(c.steps) << " notice " << c.noticeToShow;
    }
}

}  // namespace EventDataTests
}  // namespace
