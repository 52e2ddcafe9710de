#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "storage/StorageFixture.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/CardMasters.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordTable.h"

namespace SampleMasterDataTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::LocalDBManager;
using Solvane::Http::MsgPackSerializer;

// The sample master data the content build made, one file per table as the master download carries it.
std::vector<std::uint8_t> builtTable(const std::string& name) {
    const auto path = std::filesystem::path(BREVANT_CONTENT_DIR) / "master" / (name + ".msgpack");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SampleMasterDataTest : public StorageTests::StorageFixture {
protected:
    // Reads the built file into its row class as the download reads it, stores the rows in the local
    // record store and expands the table from there.
    template <class Row, class Table>
    std::unique_ptr<Table> expanded() {
        const std::vector<std::uint8_t> bytes = builtTable(Brevant::Data::RecordTable<Row>::Name());
        std::vector<Row> rows = MsgPackSerializer::Unpack<std::vector<Row>>(std::span(bytes));
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        auto table = std::make_unique<Table>();
        bool ok = false;
        table->Expand([&](bool done) { ok = done; });
        EXPECT_TRUE(Drain());
        EXPECT_TRUE(ok);
        return table;
    }

    // Every row comes back out of the expanded table as the file gave it, in every column and in order.
    template <class Row, class Table>
    ::testing::AssertionResult storesAndExpands() {
        const std::string name = Brevant::Data::RecordTable<Row>::Name();
        const std::vector<std::uint8_t> bytes = builtTable(name);
        const std::unique_ptr<Table> table = expanded<Row, Table>();
        std::vector<Row> back;
        for (const Row* row : table->GetAllList()) {
            back.push_back(*row);
        }
        const auto repacked = MsgPackSerializer::Pack(back);
        const auto got = msgpack::unpack(reinterpret_cast<const char*>(repacked.data()), repacked.size());
        const auto want = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (back.empty() || !(got.get() == want.get())) {
            return ::testing::AssertionFailure() << name << ": " << back.size() << " rows came back, "
                                                 << want.get().via.array.size << " were built";
        }
        return ::testing::AssertionSuccess();
    }
};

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
    EXPECT_EQ(members->GetCount([](const MemberMst& m) { return m.costumeMstId == 20001; }), 26);
    for (const std::int32_t starter : {20001201, 20001202, 20001203}) {
        EXPECT_TRUE(members->IsDataExist(starter)) << starter;
    }
    EXPECT_EQ(missions->GetCount(), 5 * 15 * 20);
    EXPECT_EQ(tower->GetCount(), 2 * 210);
    EXPECT_EQ(rarities->GetCount(), 7);
    EXPECT_EQ(cardLevels->GetCount(), rarities->GetAllList().back()->maxLevel);
    EXPECT_EQ(growth->GetCount(), members->GetCount() * 9);
    const auto scoreMode = BrevantConfigMstExtension::GetByName(*config, "release_ScoreMode");
    ASSERT_NE(scoreMode, nullptr);
    EXPECT_EQ(scoreMode->ToInt(), 30);
}

}  // namespace
}  // namespace SampleMasterDataTests
