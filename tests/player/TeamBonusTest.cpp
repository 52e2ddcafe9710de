/*
 * Checks the percentage a team earns when its members share a group, a grade or a unit, and how it
 * is applied to a score. Each test first fills the character and member tables, then teamOf builds
 * Members from ids and hands them to TeamBonus, which sets the flags and the total on
 * construction. Rates come from the rows in force now, or are 10 per trait when the table has
 * none.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Member.h"
#include "player/TeamBonus.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace TeamBonusTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;

struct Character {
    std::int32_t id, group, grade, unit;
};

// Members 1 to 4 are characters 1 to 4; member 5 is character 1 in another costume.
class TeamBonusTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void characters(const std::vector<Character>& list) {
        std::vector<PersonalMst> personals;
        std::vector<MemberMst> members;
        for (const Character& c : list) {
            PersonalMst personal;
            personal.personalMstId = c.id;
            personal.groupId = c.group;
            personal.classId = c.grade;
            personal.unitId = c.unit;
            personals.push_back(personal);
            MemberMst member;
            member.memberMstId = c.id;
            member.personalMstId = c.id;
            member.scoreInitial = 100;
            members.push_back(member);
        }
        MemberMst secondCostume;
        secondCostume.memberMstId = 5;
        secondCostume.personalMstId = 1;
        members.push_back(secondCostume);
        Fill(tables().personals, personals);
        Fill(tables().members, members);
    }

    TeamBonus teamOf(std::vector<std::int32_t> ids) {
        // The team member owns the objects and TeamBonus is given plain pointers, so each call
        // destroys the members of the previous team. Earlier results can still be read for their
        // flags and total.
        team.clear();
        for (std::int32_t id : ids) {
            team.push_back(std::make_unique<Member>(id, false));
        }
        std::vector<Member*> pointers;
        for (const auto& member : team) {
            pointers.push_back(member.get());
        }
        return TeamBonus(pointers);
    }

    static TeamBonusMst rate(std::int32_t id, std::int32_t group, std::int32_t grade, std::int32_t unit,
                             int endHours = 1) {
        TeamBonusMst row;
        row.teamBonusMstId = id;
        row.groupBonusRate = group;
        row.classBonusRate = grade;
        row.unitBonusRate = unit;
        // The row began an hour ago, so endHours decides whether it is in force: 0 makes it end
        // exactly now, which still counts, and -2 makes it end two hours ago, which does not.
        row.startTime = now - Solvane::TimeSpan(1, 0, 0);
        row.endTime = now + Solvane::TimeSpan(endHours, 0, 0);
        return row;
    }

    static MemberMasterTables& tables() { return MemberMasterTables::Current(); }
    std::vector<std::unique_ptr<Member>> team;
};

TEST_F(TeamBonusTest, SharedTraitsAddTheirRatesUpToTwenty) {
    characters({{1, 7, 2, 3}, {2, 7, 2, 4}, {3, 7, 2, 3}, {4, 7, 2, 3}});
    const TeamBonus groupAndGrade = teamOf({1, 2, 3});
    // Units 3, 4 and 3 differ, which leaves group and grade at 10 each.
    EXPECT_EQ(groupAndGrade.bonus, 20);
    EXPECT_TRUE(groupAndGrade.sameGroup);
    EXPECT_TRUE(groupAndGrade.sameGrade);
    EXPECT_FALSE(groupAndGrade.sameUnit);

    const TeamBonus all = teamOf({1, 3, 4});
    EXPECT_EQ(all.bonus, 20) << "30 capped";
    EXPECT_TRUE(all.sameUnit);

    // Members 1 and 5 are the same character. That repeat costs the team the whole bonus and its
    // flags, although all its traits match.
    const TeamBonus twoCostumes = teamOf({1, 5, 3});
    EXPECT_EQ(twoCostumes.bonus, 0);
    EXPECT_FALSE(twoCostumes.sameGroup || twoCostumes.sameGrade || twoCostumes.sameUnit);
}

TEST_F(TeamBonusTest, RateRowsInForceAndExclusions) {
    characters({{1, 7, 1, 3}, {2, 7, 1, 3}, {3, 7, 1, 3}});
    Fill(tables().teamBonuses,
         std::vector<TeamBonusMst>{rate(0, 5, 0, 0), rate(1, 0, 8, 0, 0), rate(2, 0, 0, 9, -2)});
    EXPECT_EQ(teamOf({1, 2, 3}).bonus, 13)
        << "group 5 and unit 0 from the id-0 row, grade 8 from the row ending now";

    ExclusionTeamBonusMst exclusion;
    exclusion.exclusionTeamBonusMstId = 1;
    exclusion.memberMstId = 2;
    exclusion.useUnitBonus = 1;
    exclusion.useClassBonus = 1;
    Fill(tables().teamBonusExclusions, std::vector<ExclusionTeamBonusMst>{exclusion});
    // The exclusion row belongs to member 2 alone but takes the group rate from the whole team,
    // leaving 8 + 0. The flag still reports the shared group, so it does not tell whether a rate
    // was counted.
    const TeamBonus excluded = teamOf({1, 2, 3});
    EXPECT_TRUE(excluded.sameGroup);
    EXPECT_EQ(excluded.bonus, 8) << "the group rate is kept out";
}

TEST_F(TeamBonusTest, RatesWrapAndTruncate) {
    // 15 percent of 1234 is 185.1, and the fraction is dropped.
    EXPECT_EQ(TeamBonus::CalcTeamBonus(1234, 15), 185);
    EXPECT_EQ(TeamBonus::CalcTeamBonus(-1234, 15), -185) << "toward zero";
    TeamBonus bonus({});
    bonus.bonus = 15;
    // Adds the bonus to the score: 1000 + 150.
    EXPECT_EQ(bonus.CalScoreAfterBonus(1000), 1150);
}

}  // namespace
}  // namespace TeamBonusTests
