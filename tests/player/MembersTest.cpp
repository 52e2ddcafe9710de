/*
 * Checks how a player's members are scored, levelled and listed, on small master tables that SetUp
 * fills before each test. A Member answers through a source: an owned one wraps a server record, a
 * shown one a master row with a level, and an empty one stands in when there is nothing to wrap.
 * Sources look up scores, names and growth in the master tables by id, so the rows have to be
 * there before a test asks. Members owns the list and routes limit breaks, game results and skill
 * changes to the member with the matching id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "player/GameResultResExt.h"
#include "player/GrowthInfo.h"
#include "player/Member.h"
#include "player/MemberWraper.h"
#include "player/Members.h"
#include "player/skills/CenterSkill.h"
#include "player/skills/SkillViewerMode.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/TestCatalogs.h"

namespace MembersTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::GameResult::GameResultRes;
using Brevant::Data::TypeMap::Member::ServerMemberData;

// The score at a level comes to initial + rise * (level - 1). Member 10, with 500 and 12,
// therefore scores 500 at level 1, 608 at level 10 and 620 at level 11.
MemberMst memberRow(std::int32_t id, std::int32_t personal, std::int32_t initial, std::int32_t rise) {
    MemberMst row;
    row.memberMstId = id;
    row.personalMstId = personal;
    row.costumeMstId = id;
    row.scoreInitial = initial;
    row.scoreRise = rise;
    return row;
}

// The coma count of 7 and the skill experience of 99 differ, so a test can tell which one was
// read: the center skill's experience comes out as 7.
ServerMemberData record(std::int32_t id, std::int32_t level = 1, std::int32_t exp = 0) {
    ServerMemberData data;
    data.memberId = id;
    data.memberLevel = level;
    data.experience = exp;
    data.skillActiveLevel = 2;
    data.skillActiveComa = 7;
    data.skillActiveExperience = 99;
    return data;
}

// Levels 1 to 45 at 100 experience a level, a cap at 40 costing 5000 gold, and a lone top row at 80:
// the levels 46 to 79 have no row.
std::vector<MemberExperienceMst> levelRows() {
    std::vector<MemberExperienceMst> rows;
    for (std::int32_t level : {1, 2, 3, 10, 11, 39, 40, 41, 45, 80}) {
        MemberExperienceMst row;
        row.memberExperienceMstId = level;
        row.level = level;
        // A row holds what it takes to reach its level from the one below. Growth at level 10 is
        // measured against the 1000 of row 11, and growth at level 40 against the 4100 of row 41.
        row.experience = level == 11 ? 1000 : level * 100;
        row.gold = level == 40 ? 5000 : 0;
        rows.push_back(row);
    }
    return rows;
}

class MembersTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        Fill(tables().members, std::vector<MemberMst>{memberRow(10, 1, 500, 12), memberRow(20, 2, 1234, 0),
                                                      memberRow(30, 3, 100, 1)});
        PersonalMst personal;
        personal.personalMstId = 1;
        personal.personalName = "Aoi";
        personal.groupId = 4;
        personal.classId = 2;
        Fill(tables().personals, std::vector<PersonalMst>{personal});
        Fill(tables().experiences, levelRows());
        BrevantConfigMst maxLevel;
        maxLevel.brevantConfigMstId = 1;
        maxLevel.configName = "maxValue_MemberLevel";
        maxLevel.configData = "80";
        Fill(tables().configs, std::vector<BrevantConfigMst>{maxLevel});
    }

    static MemberMasterTables& tables() { return MemberMasterTables::Current(); }
};

TEST_F(MembersTest, ScoresAndBonusesUseTruncatingIntegerArithmetic) {
    Member atTen(std::make_shared<MemberWraper::User>(record(10, 10)));
    EXPECT_EQ(atTen.GetLevelScore(1), 500);
    EXPECT_EQ(atTen.CurrentScore(), 608);
    EXPECT_EQ(atTen.NextLevelScore(), 620);

    // The team bonus is a percentage of the current score, cut to a whole number before it is
    // added. The card bonus keeps its fraction until the end: 608 + 60 + 1234.9 = 1902.9, which is
    // cut to 1902.
    atTen.CardBonus = 1234.9;
    atTen.SetTeamBonus(10);
    EXPECT_EQ(atTen.GetTeamBonus(), 60) << "60.8 truncated";
    EXPECT_EQ(atTen.FinalScore(), 1902);
    EXPECT_EQ(atTen.DumpScore(), "10:Score: 608, Team: 60, Card: 1234.9, Total: 1902");

    // Copying carries the level and its score over but starts with both bonuses at zero, so a copy
    // has to be given its own.
    const Member copy(atTen);
    EXPECT_EQ(copy.CurrentScore(), 608);
    EXPECT_EQ(copy.CardBonus, 0);
    EXPECT_EQ(copy.GetTeamBonus(), 0);
    atTen.ResetBonus();
    EXPECT_EQ(atTen.FinalScore(), 608);

    // The type of the second argument matters: a bool makes an owned member, while an int, as in
    // Member(555, 9), is a personal id and makes one that is not owned.
    Member other(20, false);
    other.SetTeamBonus(15);
    EXPECT_EQ(other.GetTeamBonus(), 185);
    EXPECT_TRUE(other.IsHave);
}

TEST_F(MembersTest, SourcesAnswerForMissingRowsWithZerosAndEmptyNames) {
    const Member empty(MemberWraper::FromData(nullptr));
    EXPECT_TRUE(empty.Source()->IsNullable());
    EXPECT_EQ(empty.MemberId(), 0);
    EXPECT_EQ(empty.CurrentScore(), 0) << "an empty source scores nothing rather than reading a missing row";
    EXPECT_EQ(empty.PersonalName(), "");

    EXPECT_TRUE(MemberWraper::FromMst(99, 5)->IsNullable());
    const ServerMemberData unknown = record(77);
    const Member unknownRow(MemberWraper::FromData(&unknown));
    EXPECT_EQ(unknownRow.CurrentScore(), 0);
    EXPECT_EQ(unknownRow.GroupId(), 0);

    const Member owned(10, true);
    EXPECT_EQ(owned.PersonalName(), "Aoi");
    EXPECT_EQ(owned.GroupId(), 4);
    EXPECT_EQ(owned.GradeId(), 2);
    EXPECT_EQ(owned.CostumeName(), "") << "no costume rows";
    EXPECT_TRUE(owned.IsNew());
    // The conversion needs the member row alone, so member 30 yields 3 although character 3 has no
    // personal row.
    EXPECT_EQ(Member::ConvertMemberIdToPersonalId(30), 3);
    EXPECT_EQ(Member::ConvertMemberIdToPersonalId(99), 0);
    EXPECT_EQ(static_cast<std::int32_t>(Member::ConvertMemberIdToPersonalType(30)), 3);

    // There is no row 555 to read, yet the member keeps the personal id it was given and has a
    // score of 100.
    const Member standIn(555, 9);
    EXPECT_EQ(standIn.CurrentScore(), 100);
    EXPECT_EQ(standIn.PersonalId(), 9);
    EXPECT_FALSE(standIn.IsHave);
}

TEST_F(MembersTest, GrowthStatesRatiosAndBreakCosts) {
    // The ratio is the experience over what the next level's row asks, 0 at level 45 where that
    // row is absent, and 1 at the top. The percentage is rounded up, so 331 of 1000 gives 33.1 and
    // then 34, and 4099 of 4100 gives 100 while the state is still None. The cost is the gold of
    // the nearest cap at or above the level: row 40 serves levels 1, 10 and 40.
    struct Case {
        std::int32_t level, exp;
        GrowthInfo::State state;
        float ratio;
        std::int32_t percent;
        std::uint64_t cost;
    };
    const Case cases[] = {
        {80, 12345, GrowthInfo::State::Max, 1.0f, 100, 0},  // the top, whatever the experience
        {40, 4099, GrowthInfo::State::None, 4099.0f / 4100.0f, 100, 5000},
        {40, 4100, GrowthInfo::State::Limit, 1.0f, 100, 5000},  // at the cap with enough to break it
        {10, 331, GrowthInfo::State::None, 0.331f, 34, 5000},   // percents round up
        {45, 10, GrowthInfo::State::None, 0.0f, 0, 0},          // no next row, no cap above
        {1, 0, GrowthInfo::State::None, 0.0f, 0, 5000},
    };
    for (const Case& c : cases) {
        GrowthInfo growth(c.level, c.exp);
        EXPECT_EQ(growth.GrowthState(), c.state) << c.level;
        EXPECT_FLOAT_EQ(growth.Ratio(), c.ratio) << c.level;
        EXPECT_EQ(growth.Percent(), c.percent) << c.level;
        EXPECT_EQ(growth.GetBreakLimitCost(), c.cost) << c.level;
    }
    EXPECT_EQ(GrowthInfo(45, 0).NextExp(), 0);
    EXPECT_EQ(GrowthInfo(45, 0).LimitLevel(), 80);
}

TEST_F(MembersTest, LevelTicketsGiveTheConfiguredExperience) {
    // The stored 250 is the starting point of both sums: 250 + 2 * 1000 = 2250 here and 250 + 2 *
    // 300 = 850 below. Simulating leaves the member's own experience as it was.
    const Member member(std::make_shared<MemberWraper::User>(record(10, 3, 250)));
    EXPECT_EQ(member.SimulateAddedExp(2), 2250) << "1000 a ticket without the row";

    BrevantConfigMst ticket;
    ticket.brevantConfigMstId = 2;
    ticket.configName = "maxValue_LevelTicketExperience";
    ticket.configData = "300";
    std::vector<BrevantConfigMst> added{ticket};
    Brevant::Core::Manager::LocalDBManager::LocalInsertData(
        added, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
    // The insert goes to the local database, so the config table has to be expanded again and the
    // pending work drained before the new value is seen. The member itself needs no rebuilding.
    tables().configs.Expand(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(member.SimulateAddedExp(2), 850);
}

TEST_F(MembersTest, LimitBreakOfOwnedAndShownMembers) {
    MemberWraper::User owned(record(10, 40, 4100));
    // Builds the growth view at level 40 before the break. Without this call the check further
    // down could not tell a rebuilt view from one made for the first time.
    owned.Growth();
    owned.LimitBreak();
    EXPECT_EQ(owned.Level(), 41);
    EXPECT_EQ(owned.Data().memberLimitBreak, 1);
    EXPECT_EQ(owned.Exp(), 0);
    EXPECT_EQ(owned.Growth().Level, 41) << "the growth view is rebuilt";

    MemberWraper::User top(record(10, 45, 10));
    top.LimitBreak();
    EXPECT_EQ(top.Level(), 45) << "no row above: unchanged";
    EXPECT_EQ(top.Data().memberLimitBreak, 0);

    // A shown member keeps its level at 39 and puts the break only into its growth view and
    // support skill, where an owned one changes its record. The skill levels fit level / 10 + 1:
    // 39 gives 4 and 40 gives 5.
    MemberWraper::Record shown(tables().members.GetSingleData(std::int32_t{10}), 39);
    EXPECT_EQ(shown.GetSupportSkill().CurrentLevel(), 4);
    shown.LimitBreak();
    EXPECT_EQ(shown.Level(), 39);
    EXPECT_EQ(shown.Growth().Level, 40);
    EXPECT_EQ(shown.Growth().Exp, 0);
    EXPECT_EQ(shown.GetSupportSkill().CurrentLevel(), 5) << "the support skill shows the next level's";
}

TEST_F(MembersTest, SkillsAreKeptUntilReplacedAndGrowthSpeaksOfWhatIsLeft) {
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_PLAYER_LOCALES_DIR};
    Members owned({record(10, 10), record(20, 80)});
    Member& member = *owned.FindById(10);
    EXPECT_EQ(member.ActiveSkill().ExpCurrent(), 7)
        << "the center skill's experience is the record's coma count";
    EXPECT_EQ(member.PassiveSkill().CurrentLevel(), 2);

    // The replacement's last argument is its experience, hence 1 where the record gave 7. The
    // member object stays the same, so references to it remain good; an id outside the list gives
    // null.
    EXPECT_EQ(owned.UpdateActiveSkill(10, CenterSkill(10, 3, 1)), &member);
    EXPECT_EQ(member.ActiveSkill().ExpCurrent(), 1);
    EXPECT_EQ(owned.UpdateActiveSkill(99, CenterSkill(99, 1, 0)), nullptr);

    // At level 10 with no experience, all of the 1000 in row 11 is still to go.
    EXPECT_EQ(member.Growth().GetMessage(), "次のレベルまで1,000");
    EXPECT_EQ(owned.FindById(20)->Growth().GetMessage(), "最大レベル");

    // The mode is shared state and has to be switched off again, or members in later tests would
    // report group 2 as well.
    SkillViewerMode::Current().on = true;
    EXPECT_EQ(member.GroupId(), 2) << "a skill-viewer board puts every member in one group";
    SkillViewerMode::Current().on = false;
    EXPECT_EQ(member.GroupId(), 4);
}

TEST_F(MembersTest, GameResultsUpdateOnlyTheirOwnLevelledMember) {
    GameResultRes::Member result;
    result.memberId = 10;
    result.memberLevel = 12;
    result.memberLimitBreak = 1;
    result.experience = 40;
    result.skillActiveLevel = 3;
    result.skillActiveComa = 9;
    result.isNew = true;
    result.experienceNext = 777;

    ServerMemberData data = record(10, 10);
    data.limitLevel = 40;
    data.nextExperience = 55;
    GameResultResExt::UpdateFrom(data, result);
    EXPECT_EQ(data.memberLevel, 12);
    EXPECT_EQ(data.memberLimitBreak, 1);
    EXPECT_EQ(data.experience, 40);
    EXPECT_EQ(data.skillActiveLevel, 3);
    EXPECT_EQ(data.skillActiveComa, 9);
    EXPECT_TRUE(data.isNew);
    EXPECT_EQ(data.nextExperience, 55) << "the result's next experience is not copied";
    EXPECT_EQ(data.limitLevel, 40);
    EXPECT_EQ(data.skillActiveExperience, 99);

    // Either condition alone makes an owned member ignore the result: a level of 0, or another
    // member's id. The coma count stays 7 instead of becoming 9, so nothing is taken over in part.
    GameResultRes::Member noLevel = result;
    noLevel.memberLevel = 0;
    GameResultRes::Member otherMember = result;
    otherMember.memberId = 20;
    for (const GameResultRes::Member& ignored : {noLevel, otherMember}) {
        MemberWraper::User user(record(10, 10));
        user.UpdateFrom(ignored);
        EXPECT_EQ(user.Level(), 10);
        EXPECT_EQ(user.CenterSkillExp(), 7);
    }
    MemberWraper::User user(record(10, 10));
    EXPECT_EQ(user.Growth().Level, 10);
    user.UpdateFrom(result);
    EXPECT_EQ(user.Growth().Level, 12) << "the growth view is rebuilt";
}

TEST_F(MembersTest, OwnedListIsOrderedByMemberIdAndLendsTheFirst) {
    Members members({record(30), record(77), record(10), record(20)});
    std::vector<std::int32_t> ids;
    for (const auto& member : members.List()) {
        ids.push_back(member->MemberId());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 20, 30})) << "77 has no member row";
    EXPECT_EQ(members.CurrentHelperId, 10);
    EXPECT_EQ(members.CurrentHelper(), members.FindById(10));
    // The question is about characters, not members: member 30 is character 3, and nobody in the
    // list is character 4.
    EXPECT_TRUE(members.HasMemberPersonalId(3));
    EXPECT_FALSE(members.HasMemberPersonalId(4));
    EXPECT_EQ(members.FindById(77), nullptr);

    EXPECT_EQ(members.UpdateLimitBreakLevel(77), nullptr);
    ASSERT_NE(members.UpdateLimitBreakLevel(10), nullptr);
    // The step is taken at level 1, far below the cap row at 40, and moves the member up by one
    // level.
    EXPECT_EQ(members.FindById(10)->Source()->Level(), 2);

    GameResultRes::Member played;
    played.memberId = 20;
    played.memberLevel = 11;
    GameResultRes::Member stranger = played;
    stranger.memberId = 77;
    // The result for member 77 comes first to show that one without a match is passed over and
    // those after it still count.
    members.UpdateGameResult({stranger, played});
    EXPECT_EQ(members.FindById(20)->Source()->Level(), 11);

    // Member 5 has no master row, yet AddMember takes it and its ownership, whereas the
    // constructor left out record 77.
    members.AddMember(std::make_unique<Member>(5, 9));
    EXPECT_EQ(members.List().back()->MemberId(), 5) << "appended, not sorted in";

    EXPECT_EQ(Members(std::vector<ServerMemberData>{}).CurrentHelperId, 0);
    EXPECT_EQ(Members({record(77)}).CurrentHelper(), nullptr);
}

TEST_F(MembersTest, AShownMemberIsOwnedWhenThePlayersListHoldsIt) {
    // IsHave is a field settled when the Member is built, by looking for its id in the list held
    // by DataManager. The list therefore has to be set before the members below are made.
    DataManager::Instance().SetMemberList(Members({record(20)}));
    EXPECT_TRUE(Member(MemberWraper::FromMst(20, 1)).IsHave);
    EXPECT_FALSE(Member(tables().members.GetSingleData(std::int32_t{30})).IsHave);
}

TEST_F(MembersTest, AMemberJustComeIsANewOwnedOneAtTheFirstLevelAfterTheOthers) {
    // Member 20 has the higher id, so finding 10 at the back shows that a newcomer is appended and
    // not sorted in.
    Members members({record(20, 7, 300)});
    Member* got = members.AddNew(10);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(members.FindById(10), got);
    EXPECT_EQ(members.List().back().get(), got);
    EXPECT_TRUE(got->IsHave);
    EXPECT_TRUE(got->IsNew());
    EXPECT_EQ(got->Growth().Level, 1);
    EXPECT_EQ(got->Exp(), 0);
    EXPECT_EQ(got->Source()->CenterSkillLevel(), 1);
    EXPECT_EQ(got->Source()->CenterSkillExp(), 0);
    EXPECT_EQ(members.FindById(20)->Growth().Level, 7);
}

}  // namespace
}  // namespace MembersTests
