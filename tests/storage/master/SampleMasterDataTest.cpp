/*
 * Checks the sample master data produced by the build, by sending it along the path a download
 * takes: file bytes are unpacked into rows, the rows go into the local record store, and a table
 * is expanded from that store. One set of tests compares what comes out with the file and counts
 * the rows. The other switches to a second data folder and a fixed clock, then runs the game's own
 * queries on the tables to see that a starting team can be completed and that events, weeks and
 * seasons are open. The folder and the clock have to be set before a table is expanded or queried.
 */
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/CardMasters.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/master/queries/EventCycleMstExtension.h"
#include "storage/master/queries/MemberMstTableExtension.h"
#include "storage/master/queries/MissionMstTableExtension.h"
#include "storage/master/queries/ScheduleWindow.h"
#include "storage/master/queries/ScoreAttackCycleMstExtension.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordTable.h"

namespace SampleMasterDataTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::LocalDBManager;
using Solvane::Http::MsgPackSerializer;

// The sample master data a build made, one file per table as the master download carries it.
std::vector<std::uint8_t> builtTable(const std::filesystem::path& folder, const std::string& name) {
    // The table's record name is also its file name, so renaming one without the other leaves the
    // file unfound.
    const auto path = folder / "master" / (name + ".msgpack");
    // Binary mode keeps the bytes as they are; in text mode some platforms would translate line
    // ends inside the packed data.
    std::ifstream in(path, std::ios::binary);
    // A fatal assertion cannot be used in a function that returns a value, so a missing file is
    // reported here and the caller goes on with an empty vector.
    EXPECT_TRUE(in) << path;
    // These iterators read the stream buffer directly; formatted reading would drop bytes that
    // look like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives its tests two helpers: one that brings a built file into an expanded table, and one that
// uses it to compare the table with the file.
class SampleMasterDataTest : public MasterQueryTests::MasterQueryFixture {
protected:
    // Reads the built file into its row class as the download reads it, stores the rows in the local
    // record store and expands the table from there.
    template <class Row, class Table>
    std::unique_ptr<Table> expanded() {
        const std::vector<std::uint8_t> bytes = builtTable(folder, Brevant::Data::RecordTable<Row>::Name());
        std::vector<Row> rows = MsgPackSerializer::Unpack<std::vector<Row>>(std::span(bytes));
        // The insert has to come before Expand, which takes no rows and reads them from the store.
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        auto table = std::make_unique<Table>();
        // Starts as false, so an expansion that never reports back fails just like one that
        // reports an error. The callback writes to this local, so the queue is drained before it
        // is read and before the function returns.
        bool ok = false;
        table->Expand([&](bool done) { ok = done; });
        EXPECT_TRUE(Drain());
        EXPECT_TRUE(ok);
        // The table is handed over even after a failed check above, so a caller may receive one
        // with no rows.
        return table;
    }

    // Every row comes back out of the expanded table as the file gave it, in every column and in order.
    template <class Row, class Table>
    ::testing::AssertionResult storesAndExpands() {
        const std::string name = Brevant::Data::RecordTable<Row>::Name();
        const std::vector<std::uint8_t> bytes = builtTable(folder, name);
        // Expands from a second read of the same file; the bytes read above stay untouched as the
        // reference for the comparison.
        const std::unique_ptr<Table> table = expanded<Row, Table>();
        std::vector<Row> back;
        // The list holds pointers to the table's rows, so the rows are copied out for packing, in
        // list order.
        for (const Row* row : table->GetAllList()) {
            back.push_back(*row);
        }
        // The rows are packed again and both sides compared as decoded values, not as bytes,
        // because MessagePack allows one number to be written in several widths. A column lost or
        // changed on the way, or a row out of order, makes the two differ.
        const auto repacked = MsgPackSerializer::Pack(back);
        // Each handle owns the memory its decoded values live in, so both stay in named variables
        // until the comparison and the message are done.
        const auto got = msgpack::unpack(reinterpret_cast<const char*>(repacked.data()), repacked.size());
        const auto want = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // An empty result counts as a failure, since an empty file would otherwise match an empty
        // table and pass.
        if (back.empty() || !(got.get() == want.get())) {
            return ::testing::AssertionFailure() << name << ": " << back.size() << " rows came back, "
                                                 << want.get().via.array.size << " were built";
        }
        return ::testing::AssertionSuccess();
    }

    // Read at every load, so a derived fixture can point the helpers at another folder by changing
    // it in its own SetUp.
    std::filesystem::path folder = BREVANT_CONTENT_DIR;
};

// The tables built around the fixed reference date, read at noon of that day.
class SampleMasterRulesTest : public SampleMasterDataTest {
protected:
    void SetUp() override {
        SampleMasterDataTest::SetUp();
        // Replaces the default folder before any test body loads a table.
        folder = BREVANT_FIXED_MASTER_DIR;
        int year = 0;
        int month = 0;
        int day = 0;
        // The result of sscanf is the number of fields it filled, so anything but 3 means the date
        // is malformed. A fatal failure in SetUp also keeps the test body from running with a zero
        // date. With %d a month such as 08 is read as decimal.
        ASSERT_EQ(std::sscanf(BREVANT_MASTER_REFERENCE_DATE, "%d-%d-%d", &year, &month, &day), 3);
        noon = Solvane::DateTime(year, month, day, 12, 0, 0, Solvane::DateTimeKind::Local);
        // Set after the base set-up, so this is the time that holds when the test starts. Queries
        // without a time argument then work at the same noon that the tests pass to the others.
        Solvane::Http::Util::ServerTime::SetNow(noon);
    }

    // Handed to the queries that take a time and compared with the start and end of runs.
    Solvane::DateTime noon;
};

// The extra parentheses keep the comma between the template arguments from splitting the macro's
// argument. Each line is a non-fatal check, so one bad table does not hide the others. The list is
// kept by hand: a table missing here goes unchecked by this test.
TEST_F(SampleMasterDataTest, EveryBuiltTableTravelsIntoItsRowClassThroughTheStoreAndBack) {
    EXPECT_TRUE((storesAndExpands<CardMst, CardMstTable>()));
    EXPECT_TRUE((storesAndExpands<CardCategoryMst, CardCategoryMstTable>()));
    EXPECT_TRUE((storesAndExpands<CardExperienceMst, CardExperienceMstTable>()));
    EXPECT_TRUE((storesAndExpands<CardPassiveSkillMst, CardPassiveSkillMstTable>()));
    EXPECT_TRUE((storesAndExpands<CardPersonalMst, CardPersonalMstTable>()));
    EXPECT_TRUE((storesAndExpands<CardRarityMst, CardRarityMstTable>()));
    EXPECT_TRUE((storesAndExpands<CardSpecialSkillMst, CardSpecialSkillMstTable>()));
    EXPECT_TRUE((storesAndExpands<CollectionRewardMst, CollectionRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<PersonalMst, PersonalMstTable>()));
    EXPECT_TRUE((storesAndExpands<CostumeMst, CostumeMstTable>()));
    EXPECT_TRUE((storesAndExpands<MemberMst, MemberMstTable>()));
    EXPECT_TRUE((storesAndExpands<MemberExperienceMst, MemberExperienceMstTable>()));
    EXPECT_TRUE((storesAndExpands<SkillActiveMst, SkillActiveMstTable>()));
    EXPECT_TRUE((storesAndExpands<SkillActiveGrowthPatternMst, SkillActiveGrowthPatternMstTable>()));
    EXPECT_TRUE((storesAndExpands<SkillPassiveMst, SkillPassiveMstTable>()));
    EXPECT_TRUE((storesAndExpands<TeamBonusMst, TeamBonusMstTable>()));
    EXPECT_TRUE((storesAndExpands<ExclusionTeamBonusMst, ExclusionTeamBonusMstTable>()));
    EXPECT_TRUE((storesAndExpands<UserRankExperienceMst, UserRankExperienceMstTable>()));
    EXPECT_TRUE((storesAndExpands<StageMst, StageMstTable>()));
    EXPECT_TRUE((storesAndExpands<ScheduleMst, ScheduleMstTable>()));
    EXPECT_TRUE((storesAndExpands<MissionStageMst, MissionStageMstTable>()));
    EXPECT_TRUE((storesAndExpands<MissionExtraMst, MissionExtraMstTable>()));
    EXPECT_TRUE((storesAndExpands<MissionSecretMst, MissionSecretMstTable>()));
    EXPECT_TRUE((storesAndExpands<MissionTreasureMst, MissionTreasureMstTable>()));
    EXPECT_TRUE(
        (storesAndExpands<UserMissionAreaCompleteRewardMst, UserMissionAreaCompleteRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<StarRewardMst, StarRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<DailyMissionMst, DailyMissionMstTable>()));
    EXPECT_TRUE((storesAndExpands<DailyMissionRewardMst, DailyMissionRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<DailyMissionCampaignMst, DailyMissionCampaignMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventCycleMst, EventCycleMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventEffectMst, EventEffectMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventMissionMacaronMst, EventMissionMacaronMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventMissionTowerMst, EventMissionTowerMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventMissionTowerTreasureMst, EventMissionTowerTreasureMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventRankingRewardMst, EventRankingRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<EventAreaCompleteRewardMst, EventAreaCompleteRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<TowerRewardMst, TowerRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<MiniEventScheduleMst, MiniEventScheduleMstTable>()));
    EXPECT_TRUE((storesAndExpands<MiniEventTotalScoreMst, MiniEventTotalScoreMstTable>()));
    EXPECT_TRUE((storesAndExpands<ScoreAttackCycleMst, ScoreAttackCycleMstTable>()));
    EXPECT_TRUE((storesAndExpands<WeeklyTotalScoreRewardMst, WeeklyTotalScoreRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<HighScoreRewardMst, HighScoreRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<ItemMst, ItemMstTable>()));
    EXPECT_TRUE((storesAndExpands<ItemEffectMst, ItemEffectMstTable>()));
    EXPECT_TRUE((storesAndExpands<RewardMst, RewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<ShopHeartMst, ShopHeartMstTable>()));
    EXPECT_TRUE((storesAndExpands<ShopHeartCampaignMst, ShopHeartCampaignMstTable>()));
    EXPECT_TRUE((storesAndExpands<AmenityMst, AmenityMstTable>()));
    EXPECT_TRUE((storesAndExpands<LoginBonusMst, LoginBonusMstTable>()));
    EXPECT_TRUE((storesAndExpands<LoginBonusRewardMst, LoginBonusRewardMstTable>()));
    EXPECT_TRUE((storesAndExpands<TitleMst, TitleMstTable>()));
    EXPECT_TRUE((storesAndExpands<BrevantConfigMst, BrevantConfigMstTable>()));
}

// What the sources describe, found in the expanded tables: 26 characters each with a school uniform,
// the starting members, five stages of 15 areas of 20 missions, two tower runs of 210 missions, a card
// level row per level up to the highest cap, a growth row below every maximum skill level.
TEST_F(SampleMasterDataTest, TheTablesHoldTheRowsTheSourcesImply) {
    const auto characters = expanded<PersonalMst, PersonalMstTable>();
    const auto members = expanded<MemberMst, MemberMstTable>();
    const auto missions = expanded<MissionStageMst, MissionStageMstTable>();
    const auto tower = expanded<EventMissionTowerMst, EventMissionTowerMstTable>();
    const auto rarities = expanded<CardRarityMst, CardRarityMstTable>();
    const auto cardLevels = expanded<CardExperienceMst, CardExperienceMstTable>();
    const auto growth = expanded<SkillActiveGrowthPatternMst, SkillActiveGrowthPatternMstTable>();
    const auto config = expanded<BrevantConfigMst, BrevantConfigMstTable>();

    EXPECT_EQ(characters->GetCount(), 26);
    // Any of the three school uniforms counts, and the total has to equal the number of characters
    // above.
    EXPECT_EQ(members->GetCount([](const MemberMst& m) {
        return m.costumeMstId == MemberMstTableExtension::SchoolUniformOrbetta ||
               m.costumeMstId == MemberMstTableExtension::SchoolUniformSelvarro ||
               m.costumeMstId == MemberMstTableExtension::SchoolUniformQuillmere;
    }),
              26);
    for (const std::int32_t starter : {20001201, 20001202, 20001203}) {
        EXPECT_TRUE(members->IsDataExist(starter)) << starter;
    }
    // 5 stages of 15 areas of 20 missions make 1500 rows; the tower below has 2 runs of 210, so
    // 420.
    EXPECT_EQ(missions->GetCount(), 5 * 15 * 20);
    EXPECT_EQ(tower->GetCount(), 2 * 210);
    EXPECT_EQ(rarities->GetCount(), 7);
    // Takes the cap of the last rarity in the list as the highest one, so the rarities have to be
    // listed with rising caps.
    EXPECT_EQ(cardLevels->GetCount(), rarities->GetAllList().back()->maxLevel);
    // Nine growth rows for each member, so adding a member to the sources means adding its nine
    // rows too.
    EXPECT_EQ(growth->GetCount(), members->GetCount() * 9);
    const auto scoreMode = BrevantConfigMstExtension::GetByName(*config, "release_ScoreMode");
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(scoreMode, nullptr);
    EXPECT_EQ(scoreMode->ToInt(), 30);
}

// The starting team fills a board of five: whichever candidates the draws pick, both reserve places
// find a character that may share the board with the team and with the draw before.
TEST_F(SampleMasterRulesTest, TheForbiddenPairsLeaveReserveCandidatesForTheStartingTeam) {
    // Only members and characters are needed, as the forbidden pairs are asked of a static
    // function that takes no table.
    const auto members = expanded<MemberMst, MemberMstTable>();
    const auto characters = expanded<PersonalMst, PersonalMstTable>();
    std::vector<MemberMstTableExtension::MemberRow> team;
    for (const std::int32_t starter : {20001201, 20001202, 20001203}) {
        team.push_back(members->GetSingleData(starter));
        // Stops the test at a missing starter, since the ownership check below dereferences every
        // team row.
        ASSERT_NE(team.back(), nullptr) << starter;
    }
    // Only the characters already in the team count as owned.
    const auto ownsTeamCharacter = [&team](std::int32_t personalMstId) {
        return std::any_of(team.begin(), team.end(),
                           [&](const auto& m) { return m->personalMstId == personalMstId; });
    };
    // Two fixed strategies stand for the draws, the lowest and the highest index of every range;
    // max - 1 is the highest because the bound is exclusive.
    for (const bool drawLast : {false, true}) {
        SCOPED_TRACE(drawLast ? "drawing the last candidate" : "drawing the first candidate");
        // The team is passed twice, as the rows already on the board and as the rows the player
        // owns.
        const auto board = MemberMstTableExtension::GetRandomMember(
            *members, *characters, 5, team, team, ownsTeamCharacter,
            [drawLast](std::int32_t min, std::int32_t max) { return drawLast ? max - 1 : min; });
        // The result has the three starters plus two draws. A draw that finds no usable member
        // loses its place and leaves the board shorter, and the loops below would then have less
        // to check.
        ASSERT_EQ(board.size(), 5u);
        // Compares each drawn member with everyone before it: position 3 with 0 to 2, then
        // position 4 with 0 to 3, seven pairs in each pass. Pairs within the starting team are not
        // compared.
        for (std::size_t drawn = team.size(); drawn < board.size(); ++drawn) {
            for (std::size_t before = 0; before < drawn; ++before) {
                EXPECT_FALSE(
                    MemberMstTableExtension::IsNgMember(board[before].get(), board[drawn]->personalMstId))
                    << board[before]->memberMstId << " beside " << board[drawn]->memberMstId;
            }
        }
    }
}

// At the reference date a run of each kind is playing, one has ended and one is to come; the current
// score-attack week and the stages' season are open too.
TEST_F(SampleMasterRulesTest, AtTheReferenceDateOneRunOfEachKindIsPlayable) {
    const auto events = expanded<EventCycleMst, EventCycleMstTable>();
    for (const std::int32_t kind : {1, 2, EventCycleMstExtension::BonusEventType}) {
        // Exactly one run of the kind may be playing: zero would leave nothing to play, and two
        // would make the choice depend on row order. The play times are used here, not the opening
        // times.
        EXPECT_EQ(events->GetCount([kind](const EventCycleMst& run) {
            return run.eventType == kind && ScheduleWindow::InForceNow(run.eventStartTime, run.eventEndTime);
        }),
                  1)
            << "kind " << kind;
    }
    EXPECT_NE(EventCycleMstExtension::GetCurrentBonus(*events), nullptr);
    // The bonus query above takes no time, while this one is given noon; both refer to the same
    // moment because SetUp set the clock to it.
    EXPECT_NE(EventCycleMstExtension::GetCurrentEvent(*events, noon), nullptr);
    // Strict comparisons, so a run that ends or starts exactly at noon counts neither as past nor
    // as coming.
    EXPECT_GE(events->GetCount([this](const EventCycleMst& run) { return run.eventEndTime < noon; }), 1);
    EXPECT_GE(events->GetCount([this](const EventCycleMst& run) { return run.eventStartTime > noon; }), 1);

    const auto weeks = expanded<ScoreAttackCycleMst, ScoreAttackCycleMstTable>();
    EXPECT_NE(ScoreAttackCycleMstExtension::GetByDate(*weeks, noon), nullptr);
    const auto seasons = expanded<ScheduleMst, ScheduleMstTable>();
    // Asks for the season of one stage, 20001001, and relies on the clock from SetUp, since no
    // time is passed.
    EXPECT_NE(MissionMstTableExtension::FindSchedule(*seasons, 20001001), nullptr);
}

}  // namespace
}  // namespace SampleMasterDataTests
