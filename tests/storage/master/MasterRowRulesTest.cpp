/*
 * Checks the small rules that turn ids and row fields into a meaning: the area of a mission, the
 * kind of a reward line, and properties computed by the rows. These are plain tests that need
 * neither a database nor a fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MissionArea.h"
#include "storage/master/RewardLine.h"

namespace MasterRowRulesTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;

TEST(MissionAreaTest, TwentyMissionsMakeAnAreaCountedFromOne) {
    // Mission 151 is in area 8, which spans 141 to 160. Zero and -19 share area 0 and -20 falls in
    // -1, so the division must round down; rounding (0 - 1) / 20 toward zero would put mission 0
    // in area 1.
    const struct {
        std::int32_t missionId;
        std::int32_t area;
    } cases[] = {{1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {151, 8}, {0, 0}, {-19, 0}, {-20, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(MissionArea::Of(c.missionId), c.area) << "mission " << c.missionId;
    }
}

TEST(RewardLineTest, ACardComesFirstThenAMemberThenTheItem) {
    // Only ids above zero count, so card -5 gives way to a member.
    const struct {
        std::int64_t card;
        std::int32_t member;
        RewardLine::Kind kind;
    } cases[] = {
        {0, 0, RewardLine::Kind::Item},
        {-5, 0, RewardLine::Kind::Item},
        {0, 1, RewardLine::Kind::Member},
        {-5, 20001201, RewardLine::Kind::Member},
        {0, -1, RewardLine::Kind::Item},
        {1, 20001201, RewardLine::Kind::Card},
        {5'000'000'000, 0, RewardLine::Kind::Card},
    };
    for (const auto& c : cases) {
        RewardMst line;
        line.cardMstId = c.card;
        line.memberMstId = c.member;
        line.itemMstId = 7;
        EXPECT_EQ(RewardLine::KindOf(line), c.kind) << "card " << c.card << ", member " << c.member;
        LoginBonusRewardMst day;
        day.cardMstId = c.card;
        day.memberMstId = c.member;
        EXPECT_EQ(RewardLine::KindOf(day), c.kind) << "a login-bonus day reads the same";
    }
}

TEST(MasterRowRulesTest, TheComputedPropertiesOfTheRows) {
    LoginBonusMst bonus;
    for (const auto& [flag, shared] :
         {std::pair<std::int16_t, bool>{1, true}, {32767, true}, {0, false}, {-1, false}}) {
        bonus.isShare = flag;
        EXPECT_EQ(bonus.IsShare(), shared) << "isShare " << flag;
    }

    MiniEventTotalScoreMst step;
    // Cut to 32 bits, this would read 410,065,408.
    step.arrivalTotalScore = 9'000'000'000;
    EXPECT_EQ(step.ArrivaltotalScore(), 9'000'000'000u);
}

}  // namespace
}  // namespace MasterRowRulesTests
