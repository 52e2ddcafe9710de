/*
 * Pins down which characters may share a board, what bonus a stage's costume gives and how the
 * free places of a board are filled by drawing. The first two are checked on loose rows with no
 * table behind them. The filling runs on two small tables loaded before each test, and its draws
 * come from a scripted list instead of chance, so the outcome is fixed. Each draw also leaves the
 * size of its range in the fixture, which shows how many choices were open at that moment as well
 * as who was picked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/master/queries/MemberMstTableExtension.h"
#include "storage/master/queries/StageMstExtension.h"

namespace MemberQueriesTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Row = MemberMstTableExtension::MemberRow;

// Sets just the three ids; the other columns keep the defaults of the row class.
MemberMst member(std::int32_t id, std::int32_t personal, std::int32_t costume) {
    MemberMst row;
    row.memberMstId = id;
    row.personalMstId = personal;
    row.costumeMstId = costume;
    return row;
}

// Copies the row into its own shared object, so a team or owned row here is never the same object
// as the table's row with that id.
Row rowOf(const MemberMst& row) {
    return std::make_shared<MemberMst>(row);
}

// A null row becomes -1 instead of being skipped, so a gap in a team shows at its own position.
std::vector<std::int32_t> idsOf(const std::vector<Row>& rows) {
    std::vector<std::int32_t> ids;
    for (const Row& row : rows) {
        ids.push_back(row ? row->memberMstId : -1);
    }
    return ids;
}

TEST(MemberMstTableExtensionTest, ForbiddenPairsFollowThePairTable) {
    struct Case {
        std::int32_t memberCharacter;
        std::int32_t character;
        bool forbidden;
    };
    // Listed pairs such as 101 and 105 appear in both orders, as one side is passed as a row and
    // the other as an id and the answer must not depend on which is which. A character is also
    // forbidden with itself (101 with 101), and 301 is forbidden with 101 as well as with 999.
    const Case cases[] = {
        {101, 105, true},  {105, 101, true},  {101, 102, false}, {103, 906, true}, {906, 103, true},
        {906, 108, false}, {903, 101, false}, {903, 906, false}, {903, 903, true}, {101, 101, true},
        {902, 904, true},  {301, 101, true},  {301, 999, true},
    };
    for (const Case& c : cases) {
        const MemberMst row = member(1, c.memberCharacter, 10001);
        EXPECT_EQ(MemberMstTableExtension::IsNgMember(&row, c.character), c.forbidden)
            << c.memberCharacter << " with " << c.character;
    }
    EXPECT_TRUE(MemberMstTableExtension::IsNgMember(nullptr, 101))
        << "a missing member is forbidden with all";
}

TEST(MemberMstTableExtensionTest, TheCostumeBonusCountsTheStageCostumeAmongTheFirstFour) {
    StageMst stage;
    stage.stageMstId = 10001001;
    // The costume id is the stage id without its last three digits: 10001001 gives 10001 and
    // 20002999 gives 20002.
    EXPECT_EQ(StageMstExtension::ParseCostumeId(&stage), 10001);
    stage.stageMstId = 20002999;
    EXPECT_EQ(StageMstExtension::ParseCostumeId(&stage), 20002) << "the last stage of a block stays in it";
    EXPECT_EQ(StageMstExtension::ParseCostumeId(nullptr), 0);

    stage.stageMstId = 10001001;
    // The bonus starts at 100 and gains 10 for each matching costume: three matches give 130, none
    // gives 100, and five are cut to four and give 140.
    EXPECT_EQ(StageMstExtension::GetCostumeBonus(&stage, 10001, 10001, 10001, 20001), 130);
    EXPECT_EQ(StageMstExtension::GetCostumeBonus(&stage, 1, 2, 3, 4), 100);
    const std::int32_t five[] = {10001, 10001, 10001, 10001, 10001};
    EXPECT_EQ(StageMstExtension::getCostumeBonus(&stage, five), 140) << "only the first four count";
    EXPECT_EQ(StageMstExtension::getCostumeBonus(&stage, std::span<const std::int32_t>(five, 2)), 120);
}

// Characters of groups 1 and 2, one of the collaboration group (10001) and characters out of their
// pick window, with school-uniform and other members.
class BoardFillTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // An end of 0 leaves the column at its default, which means no end at all. Only 104 gets a
        // real one, an hour in the past.
        auto character = [](std::int32_t id, std::int32_t group, int endsInHours) {
            PersonalMst row;
            row.personalMstId = id;
            row.groupId = group;
            if (endsInHours != 0) {
                row.randomSelectEndTime = hoursFromNow(endsInHours);
            }
            return row;
        };
        Fill(personals,
             std::vector<PersonalMst>{character(101, 1, 0), character(105, 1, 0), character(102, 1, 0),
                                      character(201, 2, 0), character(903, 1, 0), character(300, 10001, 0),
                                      character(104, 1, -1)});
        // Character 101 has two members, and the one that is not in school uniform comes first, so
        // a search that took the first row of the character would return 1011 instead of 1012.
        Fill(members, std::vector<MemberMst>{member(1011, 101, 30000), member(1012, 101, 10001),
                                             member(1051, 105, 10001), member(1021, 102, 10001),
                                             member(2011, 201, 20001), member(9031, 903, 50000),
                                             member(3001, 300, 40002), member(1041, 104, 10001)});
    }

    // The indices the draws give, in turn; each call records the range it was asked for.
    MemberMstTableExtension::Draw scripted(std::vector<std::int32_t> picks) {
        // The picks and the position are held inside the function, so each script starts at its
        // first pick. A draw beyond the script makes at() throw, which turns an unexpected extra
        // draw into a failure.
        return [this, picks, next = std::size_t{0}](std::int32_t min, std::int32_t max) mutable {
            // The upper bound is exclusive, so this difference is the number of choices.
            ranges.push_back(max - min);
            return picks.at(next++);
        };
    }

    std::vector<Row> fill(std::int32_t places, const std::vector<Row>& team, const std::vector<Row>& owned,
                          std::vector<std::int32_t> picks, bool ownsCollaboration = false) {
        const auto owns = [ownsCollaboration](std::int32_t personal) {
            return ownsCollaboration && personal == 300;
        };
        return MemberMstTableExtension::GetRandomMember(members, personals, places, team, owned, owns,
                                                        scripted(std::move(picks)));
    }

    MemberMstTable members;
    PersonalMstTable personals;
    // Grows over all fills of one test; each test gets a new fixture and so starts with it empty.
    std::vector<std::int32_t> ranges;
};

TEST_F(BoardFillTest, FindSchoolTakesTheFirstSchoolUniformOfTheCharacter) {
    EXPECT_EQ(MemberMstTableExtension::FindSchool(members, 101)->memberMstId, 1012);
    EXPECT_EQ(MemberMstTableExtension::FindSchool(members, 300)->memberMstId, 3001);
    EXPECT_EQ(MemberMstTableExtension::FindSchool(members, 903), nullptr);
}

TEST_F(BoardFillTest, DrawsLeaveOutForbiddenPartnersAndPreferOwnedMembers) {
    // Both owned rows belong to 101, so choosing that character costs a second draw among them.
    // The picks read: 0 of 4 candidates is 101, 1 of 2 owned rows is 1012, 0 of the 1 candidate
    // left is 903.
    const Row leader = rowOf(member(1021, 102, 10001));
    const std::vector<Row> owned{rowOf(member(1011, 101, 30000)), rowOf(member(1012, 101, 10001))};
    // After the leader the candidates are 101, 105, 201 and 903: 102 is the leader's own, 300 is of the
    // collaboration and not owned, 104's window has closed. 101 comes from the owned rows and takes
    // 105 and 201 with it; 903 has no school uniform, so its place is lost and the draws end.
    const auto drawn = fill(4, {leader}, owned, {0, 1, 0});
    EXPECT_EQ(idsOf(drawn), (std::vector<std::int32_t>{1021, 1012}));
    EXPECT_EQ(ranges, (std::vector<std::int32_t>{4, 2, 1}));
}

TEST_F(BoardFillTest, AnOwnedCollaborationCharacterIsDrawnAndAnUnlistedOneForbidsEveryone) {
    // Index 4 is character 300, who has no owned row and so comes as the school-uniform member
    // 3001. The script holds a single pick: 300 forbids everyone, so the draws must stop with
    // three of the five places still empty.
    const auto drawn = fill(5, {rowOf(member(9031, 903, 50000))}, {}, {4}, true);
    EXPECT_EQ(idsOf(drawn), (std::vector<std::int32_t>{9031, 3001}));
    EXPECT_EQ(ranges, (std::vector<std::int32_t>{5})) << "101, 102, 105, 201 and 300";
}

TEST_F(BoardFillTest, AMissingTeamRowOrAFullTeamLeavesTheTeamAlone) {
    const Row leader = rowOf(member(1021, 102, 10001));
    // Three places are free here, yet the null row alone stops the filling. The empty script would
    // throw on the first draw.
    EXPECT_EQ(idsOf(fill(5, {leader, nullptr}, {}, {})), (std::vector<std::int32_t>{1021, -1}));
    EXPECT_EQ(idsOf(fill(1, {leader}, {}, {})), (std::vector<std::int32_t>{1021}));
    EXPECT_TRUE(ranges.empty()) << "nothing was drawn";
}

}  // namespace
}  // namespace MemberQueriesTests
