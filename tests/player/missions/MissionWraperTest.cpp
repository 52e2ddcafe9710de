/*
 * Turns master rows built in memory, with JSON texts in their columns, into records through the
 * factories of MissionWraper and checks what those records answer. Helpers make a row from one
 * limitation text or one goal text, so a case is little more than a string and its expected
 * answer. Control runs from the text to a parsed goal or limitation, then to the questions put to
 * it: maximum, order, kinds, member test, trace lines. The release messages also need text
 * catalogs and the daily goals need filled master tables, so those tests stand on fixtures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/UserFixture.h"
#include "player/missions/ActionTypeExtension.h"
#include "player/missions/IntArrayExtension.h"
#include "player/missions/MissionWraper.h"
#include "player/missions/ReleaseActionExtension.h"
#include "storage/master/MissionMasterTables.h"
#include "support/TestCatalogs.h"

namespace {
namespace MissionWraperTests {

using namespace Brevant::App::ClientData::Mission;
using namespace Brevant::Data::TypeMap::MasterData;
using GoalType = MissionActionTarget::Type;
using Order = MissionLimitation::Order;
using RuleType = MissionLimitation::Rule::Type;
using Campaign = MissionWraper::DailyMissionCampaign;

// The fixed columns are read back by later tests: key 40, stage 7, mission 2, and a period count
// of 2 that the record reports as Total. Changing one of them means changing those expectations
// too.
MissionStageMst stageRow(std::string limitation, std::string target) {
    MissionStageMst row;
    row.missionStageMstId = 40;
    row.stageId = 7;
    row.missionId = 2;
    row.periodCount = 2;
    row.limitationType = std::move(limitation);
    row.actionTarget = std::move(target);
    return row;
}

// The row dies when this returns while callers go on questioning the record, so the answers must
// not depend on the row still being there. The empty limitation text leaves the goal as the one
// text that can make the factory return null.
MissionWraper::Record withTarget(const std::string& target) {
    const MissionStageMst row = stageRow("", target);
    return MissionWraper::FromMst(&row);
}

MissionWraper::Record withLimitation(const std::string& limitation) {
    const MissionStageMst row = stageRow(limitation, "");
    return MissionWraper::FromMst(&row);
}

// Unit and class are derived from the personal id with different offsets, so one member has
// different numbers in each kind: member(5, 1) has unit 35 and class 45. A rule compared with the
// wrong field then fails instead of matching by chance.
MissionMember member(std::int32_t personal, std::int32_t group, std::int32_t costume = 0) {
    MissionMember values;
    values.personalMstId = personal;
    values.groupId = group;
    values.unitId = 30 + personal;
    values.classId = 40 + personal;
    values.costumeMstId = costume;
    return values;
}

// The maximum is 64 bits wide because a score goal of 5000000000 has to survive unchanged. The
// lower limit is non-zero just for a chain count, which carries two numbers: the chain length
// needed and how many such chains.
struct GoalCase {
    std::string target;
    GoalType type;
    std::int64_t max;
    std::int32_t lowerLimit;
};

// Zero counters are passed over wherever they stand in the text, so gold 500 with score 0 is a
// Gold goal. A chain count is judged by its count: chain 5 with count 0, or with none, is no goal,
// and the search goes on to macaron 4. A negative counter is still non-zero, so -3 is kept. Names
// are matched by case, which makes "Score" an unknown key that is ignored rather than refused.
TEST(MissionWraperTest, TheGoalIsTheFirstNonZeroCounterInDeclarationOrder) {
    const std::vector<GoalCase> cases{
        {R"({"value":{"score":10,"gold":500}})", GoalType::Score, 10, 0},
        {R"({"value":{"gold":500,"score":0}})", GoalType::Gold, 500, 0},
        {R"({"value":{"chainCount":{"chain":5,"count":3}}})", GoalType::ChainCount, 3, 5},
        {R"({"value":{"chainCount":{"chain":5,"count":0}}})", GoalType::None, 0, 0},
        {R"({"value":{"chainCount":{"chain":5},"macaron":4}})", GoalType::Macaron, 4, 0},
        {R"({"value":{"showTime":7,"combo":0}})", GoalType::ShowTime, 7, 0},
        {R"({"value":{"bombGold":-3}})", GoalType::BombGold, -3, 0},
        {R"({"value":{"score":5000000000}})", GoalType::Score, 5000000000, 0},
        {R"({"value":{"Score":10,"unknown":3}})", GoalType::None, 0, 0},
        {R"({"limitation":{}})", GoalType::None, 0, 0},
        {"", GoalType::None, 0, 0},
    };
    for (const GoalCase& goal : cases) {
        const auto record = withTarget(goal.target);
        ASSERT_NE(record, nullptr) << goal.target;
        EXPECT_EQ(record->Target().ToType(), goal.type) << goal.target;
        EXPECT_EQ(record->Target().GetMax(), goal.max) << goal.target;
        EXPECT_EQ(record->Target().LowerLimit(), goal.lowerLimit) << goal.target;
    }
}

// The members a goal is about are kept with it only when the goal names some.
TEST(MissionWraperTest, AGoalKeepsTheMembersItNames) {
    const auto named = withTarget(R"({"limitation":{"Target":{"Personal":[7,9]}},"value":{"eraseTarget":3}})");
    ASSERT_NE(named, nullptr);
    ASSERT_NE(named->Target().limitation, nullptr);
    EXPECT_EQ(named->Target().limitation->ToOrder(), MissionLimitation::Order::Target);
    EXPECT_EQ(named->Target().limitation->Target.Personal, (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(named->Target().GetMax(), 3);
    // The second text does have a Target block, but its list is empty, and that counts the same as
    // having no limitation at all: the pointer stays null.
    for (const std::string text : {R"({"value":{"score":10}})", R"({"limitation":{"Target":{"Personal":[]}}})"}) {
        const auto plain = withTarget(text);
        ASSERT_NE(plain, nullptr) << text;
        EXPECT_EQ(plain->Target().limitation, nullptr) << text;
    }
    // The score part of this text is well formed, yet no record comes back: a bad member list is
    // not dropped while the goal is kept.
    EXPECT_EQ(withTarget(R"({"limitation":{"Target":{"Personal":"seven"}},"value":{"score":10}})"), nullptr)
        << "a member list that does not read spoils the row";
}

// Null is the answer both for text that is no JSON object, such as a cut-off one or a bare array,
// and for an object whose values do not fit. A showTime of 5000000000 is refused although the same
// number is accepted for score, since the fields differ in width. A lone 3 where a list is
// expected is refused as well.
TEST(MissionWraperTest, ARowWhoseJsonCannotBeReadGivesNoRecord) {
    for (const std::string text : {R"({"value":{"score":)", R"([1,2])"}) {
        EXPECT_EQ(withTarget(text), nullptr) << "no JSON object: " << text;
        EXPECT_EQ(withLimitation(text), nullptr) << "no JSON object: " << text;
    }
    for (const std::string text : {R"({"value":{"showTime":5000000000}})", R"({"value":{"score":"x"}})"}) {
        EXPECT_EQ(withTarget(text), nullptr) << "a value its field cannot hold: " << text;
    }
    for (const std::string text : {R"({"All":{"Group":[5000000000]}})", R"({"Leader":{"Personal":3}})"}) {
        EXPECT_EQ(withLimitation(text), nullptr) << "a value its field cannot hold: " << text;
    }
    // Release texts behave differently from goals and limitations: a broken one does not cost the
    // record. The failure shows up later, as null requirements.
    MissionSecretMst secret;
    secret.releaseSecretAction = "{broken";
    const auto record = MissionWraper::SecretFromData(&secret);
    ASSERT_NE(record, nullptr) << "the release text is read only when asked for";
    EXPECT_EQ(record->ReleaseRequirements(), nullptr);
}

// A null row still yields an object, so callers can ask for goal, limitation and period without a
// null check. The daily factory takes no row but looks one up by mission 3 and star 10; no daily
// table is filled here, so it ends in the same empty record.
TEST(MissionWraperTest, AMissingRowIsANullableRecordWithoutGoalOrLimitation) {
    for (const auto& record :
         {MissionWraper::FromMst(nullptr), MissionWraper::FromExtraMst(nullptr),
          MissionWraper::SecretFromData(nullptr), MissionWraper::FromScoreAttackCycleMst(nullptr),
          MissionWraper::FromEventMissionTowerMst(nullptr), MissionWraper::FromData(3, 10, nullptr)}) {
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Target().ToType(), GoalType::None);
        EXPECT_EQ(record->Target().GetMax(), 0);
        EXPECT_FALSE(record->HasLimitation());
        EXPECT_EQ(record->PeriodCount(), MissionWraper::PeriodType::Play);
        EXPECT_EQ(record->ReleaseRequirements(), nullptr);
    }
}

TEST(MissionWraperTest, KindsReadTheirRowsColumns) {
    const MissionStageMst stage = stageRow("", "");
    const auto music = MissionWraper::FromMst(&stage);
    EXPECT_EQ(music->PrimaryKey(), 40);
    EXPECT_EQ(music->StageId(), 7);
    EXPECT_EQ(music->MissionId(), 2);
    EXPECT_EQ(music->PeriodCount(), MissionWraper::PeriodType::Total);
    EXPECT_EQ(music->ReleaseStartTime(), Solvane::DateTime::MinValue()) << "the window is never narrowed";
    EXPECT_EQ(music->ReleaseEndTime(), Solvane::DateTime::MaxValue());

    // The row is given neither a mission number nor a period, and the record answers 0 and Play.
    // Its limitation text goes through the same reading as a stage mission's.
    ScoreAttackCycleMst attack;
    attack.scoreAttackCycleMstId = 5;
    attack.stageId = 9;
    attack.limitationType = R"({"Leader":{"Personal":[3]}})";
    const auto attackRecord = MissionWraper::FromScoreAttackCycleMst(&attack);
    EXPECT_EQ(attackRecord->StageId(), 9);
    EXPECT_EQ(attackRecord->MissionId(), 0);
    EXPECT_EQ(attackRecord->PeriodCount(), MissionWraper::PeriodType::Play);
    EXPECT_EQ(attackRecord->LimitationType().ToOrder(), Order::Leader);

    EventMissionTowerMst tower;
    tower.towerMissionMstId = 8;
    tower.missionId = 4;
    tower.comment = "climb";
    const auto towerRecord = MissionWraper::FromEventMissionTowerMst(&tower);
    EXPECT_EQ(towerRecord->PrimaryKey(), 8);
    EXPECT_EQ(towerRecord->Contents(), "climb");
    EXPECT_EQ(towerRecord->StageId(), 0);
}

// One limitation text with two separate questions: what the whole limitation is, in order and
// type, and whether a given member breaks it for one order.
struct LimitationCase {
    std::string text;
    Order order;
    RuleType type;
    // The order put to the member test, which can differ from the order of the whole limitation
    // when the text has several blocks.
    Order tested;
    MissionMember member;
    // True when the member does not meet the rule; IsLimitation answers true for a member that is
    // kept out, not for one that is let in.
    bool fails;
};

// A list holding just 0 is the subtle case. It gives an order but no type, and it is still
// compared, so group 2 fails against [0]. In the last case class 44 matches, yet the member fails
// because group 1 is not in [0]. An empty list is as good as absent and lets everyone through.
// Orders are flags: Leader and Target together make 10, and the type is then taken from the Leader
// block. An unknown block such as "other" changes nothing.
TEST(MissionWraperTest, ALimitationsOrderTypeAndMemberTest) {
    const std::vector<LimitationCase> cases{
        {R"({"Leader":{"Personal":[3]}})", Order::Leader, RuleType::Personal, Order::Leader, member(3, 1),
         false},
        {R"({"Leader":{"Personal":[3]}})", Order::Leader, RuleType::Personal, Order::Leader, member(4, 1),
         true},
        {R"({"All":{"Group":[1]}})", Order::All, RuleType::Group, Order::All, member(6, 1, 9), false},
        {R"({"All":{"Group":[1]}})", Order::All, RuleType::Group, Order::All, member(6, 2), true},
        {R"({"All":{"Group":[1,2]}})", Order::All, RuleType::Group, Order::All, member(6, 2), false},
        {R"({"All":{"Group":[0]}})", Order::All, RuleType::None, Order::All, member(6, 2), true},
        {R"({"All":{"Group":[],"Costume":[5]}})", Order::All, RuleType::Costume, Order::All, member(6, 2, 5),
         false},
        {R"({"All":{"Group":[]}})", Order::None, RuleType::None, Order::All, member(6, 2), false},
        {R"({"Leader":{"Personal":[3]},"Target":{"Costume":[9]}})", static_cast<Order>(10),
         RuleType::Personal, Order::Target, member(3, 1, 8), true},
        {R"({"Support":{"Unit":[35]},"other":{"Group":[1]}})", Order::Support, RuleType::Unit, Order::Support,
         member(5, 1), false},
        {R"({"Target":{"Group":[0],"Class":[44]}})", Order::Target, RuleType::Class, Order::Target,
         member(4, 1), true},
    };
    for (const LimitationCase& limitation : cases) {
        const auto record = withLimitation(limitation.text);
        ASSERT_NE(record, nullptr) << limitation.text;
        const MissionLimitation& rules = record->LimitationType();
        EXPECT_EQ(rules.ToOrder(), limitation.order) << limitation.text;
        EXPECT_EQ(rules.ToType(), limitation.type) << limitation.text;
        EXPECT_EQ(rules.IsLimitation(limitation.tested, limitation.member), limitation.fails)
            << limitation.text;
        // Presence follows the order, not the type, so a group list of [0] counts as a limitation
        // even though its type is None.
        EXPECT_EQ(record->HasLimitation(), limitation.order != Order::None) << limitation.text;
    }
}

// The map is keyed by kind, so Personal comes before Costume whatever the text's order, and the
// group list of 0 is left out. With both an All and a Leader block the answer is an empty map
// rather than a merged one.
TEST(MissionWraperTest, RulesAreListedOnlyForASingleOrder) {
    const auto single = withLimitation(R"({"Leader":{"Costume":[5,6],"Personal":[3],"Group":[0]}})");
    const std::map<RuleType, std::vector<std::int32_t>> expected{{RuleType::Personal, {3}},
                                                                 {RuleType::Costume, {5, 6}}};
    EXPECT_EQ(single->LimitationType().GetRules(), expected);
    EXPECT_TRUE(withLimitation(R"({"All":{"Group":[1]},"Leader":{"Personal":[3]}})")
                    ->LimitationType()
                    .GetRules()
                    .empty());
    EXPECT_EQ(single->LimitationType()[Order::None], nullptr);
    // CheckMember returns the kinds that fail, combined as flags. Personal 4 is not in [3] and
    // group 1 is not in [0], while costume 5 is in [5,6], so the result is Personal with Group.
    // The casts are needed to combine the enum's values as integers.
    EXPECT_EQ(single->LimitationType()[Order::Leader]->CheckMember(member(4, 1, 5)),
              static_cast<RuleType>(static_cast<int>(RuleType::Personal) | static_cast<int>(RuleType::Group)))
        << "a list of 0 names no kind but is still compared";
}

// The dump has three lines: a rule of 40 dashes, the kind with key and goal, and the kind with its
// member kinds. Gold 500 is the goal although macaron is also set, and Personal is printed first
// although the text names Costume first.
TEST(MissionWraperTest, TheTraceNamesTheKindKeyGoalAndMemberKinds) {
    const MissionStageMst row =
        stageRow(R"({"Leader":{"Costume":[5],"Personal":[3]}})", R"({"value":{"gold":500,"macaron":3}})");
    const std::vector<std::string> expected{std::string(40, '-'), "Music:id:40, target:Gold, value:500",
                                            "Music:Personal, Costume"};
    EXPECT_EQ(MissionWraper::FromMst(&row)->DumpLines(), expected);
    EXPECT_EQ(MissionWraper::FromMst(nullptr)->DumpLines()[1], "Nullable:id:0, target:None, value:0");
    EXPECT_EQ(MissionWraper::FromMst(nullptr)->DumpLines()[2], "Nullable:None");
}

// Several goals share a picture, as Chain and ChainCount do with 4, so the index cannot be turned
// back into a goal. Goals without a picture, and numbers outside the enum, give 0. For lists,
// presence means having an element: [0] is present, which is why such a list still makes a
// limitation.
TEST(MissionWraperTest, HelpPicturesAndListPresence) {
    const std::vector<std::pair<GoalType, std::int32_t>> pictures{
        {GoalType::Score, 1},    {GoalType::Chain, 4},     {GoalType::EraseTarget, 9},
        {GoalType::BombAll, 10}, {GoalType::BombGold, 10}, {GoalType::ChainCount, 4},
        {GoalType::Macaron, 0},  {GoalType::None, 0},      {static_cast<GoalType>(99), 0}};
    for (const auto& [type, index] : pictures) {
        EXPECT_EQ(ActionTypeExtension::ToHelpIndex(type), index) << static_cast<int>(type);
    }
    using Internal::IntArrayExtension;
    EXPECT_FALSE(IntArrayExtension::IsContain(std::nullopt));
    EXPECT_FALSE(IntArrayExtension::IsContain(std::vector<std::int32_t>{}));
    EXPECT_TRUE(IntArrayExtension::IsContain(std::vector<std::int32_t>{0}));
}

class ReleaseMessageTest : public ::testing::Test {
protected:
    // The message is built while the row is alive, because the record reads the release text when
    // it is asked and not when it is made. Stage 7 is the stage named in the expected messages.
    static std::string messageOf(const std::string& release) {
        MissionSecretMst row;
        row.stageId = 7;
        row.releaseSecretAction = release;
        const auto record = MissionWraper::SecretFromData(&row);
        return ReleaseActionExtension::GetReleaseRequirements(record.get());
    }

    // Held by the fixture so that the catalogs are in place for the whole test; the expected
    // wording comes out of them.
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_PLAYER_LOCALES_DIR};
};

// One 億 is 100000000, so 250000000 is worded as 2億 and the rest is dropped rather than rounded. A
// play count of 3 stays 3, and a high score of 0 beside it adds nothing to the message.
TEST_F(ReleaseMessageTest, TheRecordPartShortensScoresAndNamesTheStage) {
    EXPECT_EQ(messageOf(R"({"value":{"highScore":250000000}})"), "七の歌で2億点");
    EXPECT_EQ(messageOf(R"({"value":{"playCount":3,"highScore":0}})"), "七の歌を3回")
        << "only the scores are divided";
    EXPECT_EQ(messageOf(""), "") << "no requirements";
    EXPECT_EQ(ReleaseActionExtension::GetReleaseRequirements(nullptr), "");
}

// The members part stands before the record part and either can be missing. Two costumes share one
// suffix, the skill list leaves no trace, and a costume with a group is joined into one phrase.
// Blocks for both All and Leader give an empty message.
TEST_F(ReleaseMessageTest, TheMembersPartNamesEveryKindButTheSkills) {
    EXPECT_EQ(
        messageOf(R"({"limitation":{"Leader":{"ActiveSkill":[2],"Costume":[5,6]}},"value":{"playCount":3}})"),
        "リーダー[赤 青衣装]七の歌を3回");
    EXPECT_EQ(messageOf(R"({"limitation":{"All":{"Costume":[5],"Group":[1]}}})"), "全員[赤衣装の一組の子]");
    EXPECT_EQ(messageOf(R"({"limitation":{"All":{"Group":[1]},"Leader":{"Group":[1]}}})"), "")
        << "several rules are not worded";
}

// Mission 3 has a gold goal and mission 4 a chain count. The standard values form two star bands,
// 0 to 9 with one row and 10 to 19 with three, so both the choice of the band and the choice
// within it can be seen from the amount alone.
class DailyTargetTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        auto& tables = MissionMasterTables::Current();
        MissionDailyMst daily;
        daily.missionDailyMstId = 1;
        daily.missionId = 3;
        daily.actionTarget = "gold";
        MissionDailyMst combo = daily;
        combo.missionDailyMstId = 2;
        combo.missionId = 4;
        combo.actionTarget = "chainCount";
        Fill(tables.dailyMissions, std::vector<MissionDailyMst>{daily, combo});
        Fill(tables.dailyStandardValues,
             std::vector<MissionDailyStandardValueMst>{standard(1, 0, 9, 100), standard(2, 10, 19, 200),
                                                       standard(3, 10, 19, 300), standard(4, 10, 19, 400)});
    }

    static MissionDailyStandardValueMst standard(std::int32_t id, std::int32_t min, std::int32_t max,
                                                 std::int32_t gold) {
        MissionDailyStandardValueMst row;
        row.missionDailyStandardValueMstId = id;
        row.starMin = min;
        row.starMax = max;
        row.gold = gold;
        return row;
    }
};

// Star 12 meets the rows 200, 300 and 400. Campaign type 3 uses its value as an index counted from
// 0, so value 2 takes 400; value 3 is past the end and falls back to the first row, as type 1
// does. Star 30 is in neither band and leaves a maximum of 0.
TEST_F(DailyTargetTest, TheStandardValueOfTheStarBandOrTheCampaignsPick) {
    // The record is a temporary that is gone after this statement, so the lambda returns the goal
    // by value. Returning a reference would leave the checks reading a dead object.
    const auto target = [](std::int32_t star, const Campaign* campaign) {
        return MissionWraper::FromData(3, star, campaign)->Target();
    };
    EXPECT_EQ(target(5, nullptr).ToType(), GoalType::Gold);
    EXPECT_EQ(target(5, nullptr).GetMax(), 100);
    EXPECT_EQ(target(12, nullptr).GetMax(), 200) << "the first row of the band";
    const Campaign change{.type = 3, .value = 2};
    EXPECT_EQ(target(12, &change).GetMax(), 400) << "the band's third row";
    const Campaign bonus{.type = 1, .value = 2};
    EXPECT_EQ(target(12, &bonus).GetMax(), 200) << "only a change campaign picks";
    const Campaign beyond{.type = 3, .value = 3};
    EXPECT_EQ(target(12, &beyond).GetMax(), 200) << "a pick outside the band keeps the standard";
    EXPECT_EQ(target(30, nullptr).GetMax(), 0) << "no band";
    EXPECT_EQ(MissionWraper::FromData(4, 5, nullptr)->Target().ToType(), GoalType::None)
        << "a chain count has no standard";
}

}  // namespace MissionWraperTests
}  // namespace
