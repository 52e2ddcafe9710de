/*
 * Checks the query helpers over master tables: level caps read from configuration text, skill rows
 * with a fallback, experience to the next level, items by category, star bands, and rows found by
 * two ids. Each test fills small tables whose ids and order are picked so that a near miss returns
 * a different row or null. Level caps are kept outside the table objects for the length of a run,
 * so later edits to a configuration row do not reach a cap that was already read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/defines/ItemDefine.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ConfigRow.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/master/queries/EventMissionTowerTreasureMstExtension.h"
#include "storage/master/queries/ItemMstExtension.h"
#include "storage/master/queries/MemberExperienceMstTableExtension.h"
#include "storage/master/queries/MissionDailyMstTableExtension.h"
#include "storage/master/queries/MissionDailyStandardValueMstTableExtension.h"
#include "storage/master/queries/MissionStageMstTableExtension.h"
#include "storage/master/queries/MissionTreasureMstExtension.h"
#include "storage/master/queries/SkillActiveMstTableExtension.h"
#include "storage/master/queries/SkillPassiveMstTableExtension.h"
#include "storage/master/queries/SpecialSkillMstTableExtension.h"

namespace LevelLookupsTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Define::ItemDefine;

// What GetMaxLevel answers when the configuration gives no number, either because the text does
// not parse or because the table has no such row. Callers must tell it from a real cap, as it is
// the lowest int32.
constexpr std::int32_t kUnset = std::numeric_limits<std::int32_t>::min();

class LevelLookupsTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // The first text has spaces round its number and the third is no number, so one table
        // serves both the parsed and the failed read.
        Fill(configs,
             std::vector<BrevantConfigMst>{MasterQueryTests::ConfigRow(1, "maxValue_MemberLevel", " 80 "),
                                           MasterQueryTests::ConfigRow(2, "maxValue_ActiveSkill", "5"),
                                           MasterQueryTests::ConfigRow(3, "maxValue_PassiveSkill", "five")});
    }

    BrevantConfigMstTable configs;
};

TEST_F(LevelLookupsTest, LevelSlotsFillOnceAndAFailedParseIsTriedAgain) {
    EXPECT_EQ(MemberExperienceMstTableExtension::GetMaxLevel(configs), 80) << "white space allowed";
    EXPECT_EQ(SkillActiveMstTableExtension::GetMaxLevel(configs), 5);
    EXPECT_EQ(SkillPassiveMstTableExtension::GetMaxLevel(configs), kUnset);
    // Takes no configuration table, so this cap does not depend on the rows above.
    EXPECT_EQ(SpecialSkillMstTableExtension::GetMaxLevel(), 10);

    // GetSingleData hands out the stored row, so these edits change what the next lookup in
    // configs would parse. Only the passive cap picks its edit up, since its first read left the
    // slot empty.
    configs.GetSingleData(std::int32_t{1})->configData = "90";
    configs.GetSingleData(std::int32_t{3})->configData = "+7";
    EXPECT_EQ(MemberExperienceMstTableExtension::GetMaxLevel(configs), 80) << "a filled slot keeps its value";
    EXPECT_EQ(SkillPassiveMstTableExtension::GetMaxLevel(configs), 7) << "the failed one is read again";

    // This table is never filled, so the 80 can come from the slot alone. After Restart() the same
    // call finds neither a slot nor a row and gives kUnset.
    BrevantConfigMstTable fresh;  // a new download
    EXPECT_EQ(MemberExperienceMstTableExtension::GetMaxLevel(fresh), 80);
    Restart();
    EXPECT_EQ(MemberExperienceMstTableExtension::GetMaxLevel(fresh), kUnset) << "a new run starts empty";
}

TEST_F(LevelLookupsTest, MemberLevelsCapsAndNextRank) {
    // The id equals the level. Gold above zero marks the levels that end a rank, here 3 and 5.
    auto level = [](std::int32_t lv, std::int32_t gold) {
        MemberExperienceMst row;
        row.memberExperienceMstId = lv;
        row.level = lv;
        row.gold = gold;
        return row;
    };
    MemberExperienceMstTable levels;
    Fill(levels, std::vector<MemberExperienceMst>{level(1, 0), level(2, 0), level(3, 500), level(4, 0),
                                                  level(5, 900)});
    EXPECT_EQ(MemberExperienceMstTableExtension::GetNextRank(levels, 2)->level, 3);
    EXPECT_EQ(MemberExperienceMstTableExtension::GetNextRank(levels, 5), nullptr) << "at the top";

    // A level and the cap expected for it. The cap is the first level at or above it that has
    // gold: 1 and 3 give 3, and 4 gives 5. Level 6 lies past the last row, so the configured
    // maximum, 80, applies.
    struct Case {
        std::int32_t level;
        std::int32_t cap;
    };
    for (const Case c : {Case{1, 3}, Case{3, 3}, Case{4, 5}, Case{6, 80}}) {
        // The level is added to the failure message, since all cases share this one line.
        EXPECT_EQ(MemberExperienceMstTableExtension::GetLimitLevel(levels, configs, c.level), c.cap)
            << c.level;
    }
}

TEST_F(LevelLookupsTest, SkillRowsFallBackToTheOwnersFirstRow) {
    auto active = [](std::int32_t id, std::int32_t memberId, std::int32_t lv) {
        SkillActiveMst row;
        row.skillActiveMstId = id;
        row.memberMstId = memberId;
        row.skillLevel = lv;
        return row;
    };
    SkillActiveMstTable actives;
    // Member 7 has levels 2, 1 and 5 in id order, so the first row is not the lowest level. Asking
    // for the absent level 3 must give id 1; a fallback to the lowest level would give id 2.
    Fill(actives,
         std::vector<SkillActiveMst>{active(1, 7, 2), active(2, 7, 1), active(3, 8, 1), active(4, 7, 5)});
    EXPECT_EQ(SkillActiveMstTableExtension::GetSkillActiveMst(actives, 7, 1)->skillActiveMstId, 2);
    EXPECT_EQ(SkillActiveMstTableExtension::GetSkillActiveMst(actives, 7, 3)->skillActiveMstId, 1)
        << "the first row of the member at any level";
    // The fallback stays within the owner: member 9 has no rows, so the answer is null and not
    // another member's skill.
    EXPECT_EQ(SkillActiveMstTableExtension::GetSkillActiveMst(actives, 9, 1), nullptr);

    auto passive = [](std::int32_t id, std::int32_t memberId, std::int32_t lv) {
        SkillPassiveMst row;
        row.skillPassiveMstId = id;
        row.memberMstId = memberId;
        row.level = lv;
        return row;
    };
    SkillPassiveMstTable passives;
    // The same rule for passives, whose level sits in a field named level: 4 matches id 2 exactly,
    // while 9 matches nothing and falls back to id 1.
    Fill(passives, std::vector<SkillPassiveMst>{passive(1, 7, 3), passive(2, 7, 4)});
    EXPECT_EQ(SkillPassiveMstTableExtension::GetSkillPassiveMst(passives, 7, 4)->skillPassiveMstId, 2);
    EXPECT_EQ(SkillPassiveMstTableExtension::GetSkillPassiveMst(passives, 7, 9)->skillPassiveMstId, 1);

    CardSpecialSkillMst special;
    special.cardSpecialSkillMstId = 40;
    special.skillLevel = 3;
    CardSpecialSkillMstTable specials;
    Fill(specials, std::vector<CardSpecialSkillMst>{special});
    // Special skills are looked up by their own id, not by member. Level 1 is absent, so the level
    // 3 row of id 40 stands in; for id 41 the matching level does not help.
    EXPECT_EQ(SpecialSkillMstTableExtension::GetSkillActiveMst(specials, 40, 1)->skillLevel, 3);
    EXPECT_EQ(SpecialSkillMstTableExtension::GetSkillActiveMst(specials, 41, 3), nullptr);

    // The experience is stored on the level to be reached. A skill of member 7 at level 2
    // therefore reads the row of level 3 and gets 250.
    SkillActiveGrowthPatternMst growth;
    growth.skillActiveGrowthPatternMstId = 1;
    growth.memberMstId = 7;
    growth.level = 3;
    growth.num = 250;
    SkillActiveGrowthPatternMstTable growths;
    Fill(growths, std::vector<SkillActiveGrowthPatternMst>{growth});
    const SkillActiveMst atTwo = active(1, 7, 2);
    const SkillActiveMst atTop = active(4, 7, 5);
    const SkillActiveMst withoutGrowth = active(3, 8, 1);
    EXPECT_EQ(SkillActiveMstTableExtension::GetNextLevelExp(growths, configs, &atTwo), 250);
    // Zero is the answer whenever there is nothing to gain or look up: level 5 equals the
    // configured maximum, a null skill has no level, and member 8 has no growth row.
    EXPECT_EQ(SkillActiveMstTableExtension::GetNextLevelExp(growths, configs, &atTop), 0);
    EXPECT_EQ(SkillActiveMstTableExtension::GetNextLevelExp(growths, configs, nullptr), 0);
    EXPECT_EQ(SkillActiveMstTableExtension::GetNextLevelExp(growths, configs, &withoutGrowth), 0);
}

TEST_F(LevelLookupsTest, ItemsOfTicketCategoriesOnly) {
    auto item = [](std::int32_t id, ItemDefine::ECategory category) {
        ItemMst row;
        row.itemMstId = id;
        row.itemCategory = static_cast<std::int32_t>(category);
        return row;
    };
    ItemMstTable items;
    // Two items share the level-up category, so the expected 2 shows that the first one is taken.
    // A coin item is present too, so its 0 comes from the category being left out and not from a
    // missing row. The last category has no row here and gives the same 0.
    Fill(items, std::vector<ItemMst>{item(1, ItemDefine::ECategory::Coin),
                                     item(2, ItemDefine::ECategory::TicketLevelUp),
                                     item(3, ItemDefine::ECategory::TicketLevelUp)});
    EXPECT_EQ(ItemMstExtension::GetItemMstId(items, ItemDefine::ECategory::TicketLevelUp), 2);
    EXPECT_EQ(ItemMstExtension::GetItemMstId(items, ItemDefine::ECategory::Coin), 0) << "no lookup for coins";
    EXPECT_EQ(ItemMstExtension::GetItemMstId(items, ItemDefine::ECategory::FollowerBoostTicket), 0);
}

TEST_F(LevelLookupsTest, OlderDailyMissionTargetsByStarBandAndColumnName) {
    auto band = [](std::int32_t id, std::int32_t from, std::int32_t to, std::int32_t bombGold) {
        MissionDailyStandardValueMst row;
        row.missionDailyStandardValueMstId = id;
        row.starMin = from;
        row.starMax = to;
        row.bombGold = bombGold;
        // One more than bombGold, so that reading the wrong column shows: band 2 holds 6 and 7.
        row.bombScore = bombGold + 1;
        return row;
    };
    MissionDailyStandardValueMstTable bands;
    // The bands leave 20 to 24 uncovered. Ten stars is the lower edge of band 2 and belongs to it;
    // 22 falls in the gap and gives null, not the nearest band.
    Fill(bands,
         std::vector<MissionDailyStandardValueMst>{band(1, 0, 9, 3), band(2, 10, 19, 6), band(3, 25, 30, 9)});
    EXPECT_EQ(
        MissionDailyStandardValueMstTableExtension::GetByUserStar(bands, 10)->missionDailyStandardValueMstId,
        2);
    EXPECT_EQ(MissionDailyStandardValueMstTableExtension::GetByUserStar(bands, 22), nullptr) << "in no band";

    const auto row = bands.GetSingleData(std::int32_t{2});
    EXPECT_EQ(MissionDailyStandardValueMstTableExtension::GetValue(row.get(), "bombGold"), 6);
    EXPECT_EQ(MissionDailyStandardValueMstTableExtension::GetValue(row.get(), "bombScore"), 7);
    // An unknown column, a name in other case and a null row all give 0, which a caller cannot
    // tell from a stored 0.
    EXPECT_EQ(MissionDailyStandardValueMstTableExtension::GetValue(row.get(), "combo"), 0)
        << "no such column";
    EXPECT_EQ(MissionDailyStandardValueMstTableExtension::GetValue(row.get(), "BombGold"), 0)
        << "names are exact";
    EXPECT_EQ(MissionDailyStandardValueMstTableExtension::GetValue(nullptr, "bombGold"), 0);

    MissionDailyMst daily;
    // The row id and the mission id differ on purpose: searching for 5 must find nothing, although
    // a row with that id exists.
    daily.missionDailyMstId = 5;
    daily.missionId = 12;
    MissionDailyMstTable dailies;
    Fill(dailies, std::vector<MissionDailyMst>{daily});
    EXPECT_EQ(MissionDailyMstTableExtension::GetByMissionId(dailies, 12)->missionDailyMstId, 5);
    EXPECT_EQ(MissionDailyMstTableExtension::GetByMissionId(dailies, 5), nullptr);
}

TEST_F(LevelLookupsTest, MissionAndTreasureRowsByTwoIds) {
    auto mission = [](std::int32_t id, std::int32_t stage, std::int32_t missionId) {
        MissionStageMst row;
        row.missionStageMstId = id;
        row.stageId = stage;
        row.missionId = missionId;
        return row;
    };
    MissionStageMstTable missions;
    // Stage 100 and mission 1 each occur in two rows, so matching one id is not enough; together
    // they pick row 3. Stage 101 and mission 2 both exist, but in different rows, hence the null.
    Fill(missions, std::vector<MissionStageMst>{mission(1, 100, 2), mission(2, 101, 1), mission(3, 100, 1)});
    EXPECT_EQ(MissionStageMstTableExtension::GetSingleData(missions, 100, 1)->missionStageMstId, 3);
    EXPECT_EQ(MissionStageMstTableExtension::GetSingleData(missions, 101, 2), nullptr);

    auto treasure = [](std::int32_t id, std::int32_t stage, std::int32_t missionId) {
        MissionTreasureMst row;
        row.missionTreasureMstId = id;
        row.stageId = stage;
        row.missionId = missionId;
        return row;
    };
    MissionTreasureMstTable treasures;
    // Mission id 0 marks the treasure of the whole stage and is matched like any other value. It
    // is no wildcard: asking for 0 skips row 1 of the same stage and finds row 2.
    Fill(treasures, std::vector<MissionTreasureMst>{treasure(1, 100, 1), treasure(2, 100, 0)});
    EXPECT_EQ(MissionTreasureMstExtension::GetById(treasures, 100, 0)->missionTreasureMstId, 2)
        << "stage-wide";
    EXPECT_EQ(MissionTreasureMstExtension::GetById(treasures, 100, 1)->missionTreasureMstId, 1);

    EventMissionTowerTreasureMst tower;
    tower.eventMissionTowerTreasureMstId = 4;
    tower.eventId = 60;
    tower.missionId = 3;
    EventMissionTowerTreasureMstTable towers;
    Fill(towers, std::vector<EventMissionTowerTreasureMst>{tower});
    EXPECT_EQ(EventMissionTowerTreasureMstExtension::GetById(towers, 60, 3)->eventMissionTowerTreasureMstId,
              4);
    // The same two numbers swapped find nothing: the event id comes first and the mission id
    // second, and as both are plain integers the compiler does not catch a mix-up.
    EXPECT_EQ(EventMissionTowerTreasureMstExtension::GetById(towers, 3, 60), nullptr);
}

}  // namespace
}  // namespace LevelLookupsTests
