/*
 * Sends one row of each listed master type along the whole path it takes in the program and checks
 * that nothing is lost. A layout string names the columns and types; from it come the message to
 * send, the message expected back, the field types of the row class and the column types of the
 * SQLite table. The row is unpacked, inserted, read back by expanding its table, then packed again
 * and compared with the expected message. The layouts are written by hand, apart from the row
 * classes, so a renamed, retyped or reordered field shows up as a mismatch.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/StorageFixture.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/CardMasters.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordTable.h"

namespace MasterRowsTests {
namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::LocalDBManager;
using Solvane::Http::MsgPackSerializer;

// The type is a word of the layout strings, such as i64 or serial, and not an SQL type;
// declaredType translates it.
struct Column {
    std::string name;
    std::string type;
};

// "name:type name:type ...", types as the wire and the store know them.
std::vector<Column> columnsOf(std::string_view layout) {
    std::vector<Column> columns;
    std::istringstream words{std::string(layout)};
    // Splits at whitespace, so a layout broken over several string literals needs a space at the
    // end of each piece; without it two columns would fuse into one word.
    for (std::string word; words >> word;) {
        // Splits at the first colon. A word without one ends up whole as both name and type, since
        // npos + 1 wraps to 0, and the type checks further on then fail.
        const auto colon = word.find(':');
        columns.push_back({word.substr(0, colon), word.substr(colon + 1)});
    }
    return columns;
}

// Gives the lower-case SQL type expected in the table. A word not handled here also becomes
// integer, so misspelt types are caught by mapOf and by the field type comparison, not by this
// function.
std::string declaredType(const std::string& type) {
    if (type == "text") {
        return "varchar";
    }
    // An unsigned 32-bit number needs the wider column because its upper half does not fit a
    // signed 32-bit one. Booleans, 16-bit numbers and serial keys are all declared as integer.
    return type == "i64" || type == "u32" || type == "date" ? "bigint" : "integer";
}

// A map keyed by the column names with a value of each column's type that no neighbour shares, at the
// edges a narrower type would lose: a negative 16-bit number, an unsigned number past 31 bits, a 64-bit
// number past 32 bits, a text past ASCII. A serial key is sent as 99 and comes back as the store's own
// number, 1; expected gets the map as it should come back.
msgpack::sbuffer mapOf(const std::vector<Column>& columns, msgpack::sbuffer& expected) {
    msgpack::sbuffer sent;
    msgpack::packer<msgpack::sbuffer> out(sent);
    // The packer appends, so expected has to be empty on entry. Both packers refer to their
    // buffers, which must outlive them.
    msgpack::packer<msgpack::sbuffer> back(expected);
    // The header fixes the number of pairs, so each pass of the loop must write exactly one name
    // and one value to both buffers, or the rest of the message is misread.
    out.pack_map(static_cast<std::uint32_t>(columns.size()));
    back.pack_map(static_cast<std::uint32_t>(columns.size()));
    std::int32_t n = 0;
    for (const Column& column : columns) {
        // Counts from 1, so no number below is just its base value and two columns of the same
        // numeric type get different ones.
        ++n;
        out.pack(column.name);
        back.pack(column.name);
        auto both = [&](const auto& value) {
            out.pack(value);
            back.pack(value);
        };
        if (column.type == "serial") {
            out.pack(99);
            // The store's own number is 1 because roundTrip inserts a single row.
            back.pack(1);
        } else if (column.type == "i32") {
            // The sign alternates, so column 3 gets 300,000 and column 4 gets -400,000, both
            // beyond 16 bits. Swapped neighbours would differ in sign as well as in size.
            both(n % 2 == 0 ? -100'000 * n : 100'000 * n);
        } else if (column.type == "i16") {
            // Fits 16 bits up to column 109; a later one would overflow the cast.
            both(static_cast<std::int16_t>(-300 * n));
        } else if (column.type == "i64") {
            both(std::int64_t{5'000'000'000} + n);
        } else if (column.type == "u32") {
            // Stays below the unsigned limit of 4,294,967,295 but above the signed one, so a
            // signed 32-bit step on the way would turn it negative.
            both(std::uint32_t{4'000'000'000} + static_cast<std::uint32_t>(n));
        } else if (column.type == "bool") {
            // True and not false, so a value lost on the way and read back as zero is noticed.
            both(true);
        } else if (column.type == "text") {
            // The column name inside the text tells apart two text columns that were swapped.
            both(column.name + " のテキスト");
        } else {
            // An unknown type word fails here with its column name, yet a value is still packed so
            // that the map keeps the announced number of pairs.
            EXPECT_EQ(column.type, "date") << column.name;
            // The step keeps date columns of one row apart: columns 16 and 17 of a card get
            // 1,700,057,712 and 1,700,061,319.
            both(std::uint32_t{1'700'000'000} + static_cast<std::uint32_t>(n) * 3'607u);
        }
    }
    return sent;
}

// The handle owns the memory behind the unpacked object, so it must be kept for as long as the
// result of get() is in use. Malformed bytes throw.
msgpack::object_handle objectOf(const char* data, std::size_t size) {
    return msgpack::unpack(data, size);
}

// Maps a member's C++ type back to its layout word at compile time. The match is exact, so a type
// outside the list yields a word that no layout uses and appears in the failed comparison, instead
// of stopping the build.
template <class V>
std::string typeOf() {
    if constexpr (std::is_same_v<V, std::int32_t>) {
        return "i32";
    } else if constexpr (std::is_same_v<V, std::int16_t>) {
        return "i16";
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        return "i64";
    } else if constexpr (std::is_same_v<V, std::uint32_t>) {
        return "u32";
    } else if constexpr (std::is_same_v<V, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "text";
    } else if constexpr (std::is_same_v<V, Solvane::DateTime>) {
        // Dates have a class of their own in the row although they travel as plain unsigned
        // numbers; the layout therefore keeps date and u32 apart.
        return "date";
    } else {
        return "unexpected";
    }
}

class MasterRowsTest : public StorageTests::StorageFixture {
protected:
    // The row travels as a map into its row class, into the store with the declared column types, and
    // back out of the expanded table equal in every field, in the order of the columns.
    template <class Row, class Table>
    void roundTrip(std::string_view layout) {
        const std::string name = Brevant::Data::RecordTable<Row>::Name();
        // One test runs every row type, so this trace is what tells which of them a failure
        // belongs to.
        SCOPED_TRACE(name);
        const std::vector<Column> columns = columnsOf(layout);
        std::vector<std::string> fieldTypes;
        // Visits the fields in the order the row class declares them. The decay strips const and
        // reference from the descriptor, without which its MemberType could not be named.
        Solvane::ForEachField<Row>([&](const auto& field) {
            fieldTypes.push_back(typeOf<typename std::decay_t<decltype(field)>::MemberType>());
        });
        std::vector<std::string> columnTypes;
        for (const Column& column : columns) {
            // In the row class a serial key is an ordinary 32-bit field; only the store treats it
            // differently.
            columnTypes.push_back(column.type == "serial" ? "i32" : column.type);
        }
        // Compares types and order, not names. Those are checked against the stored table and the
        // repacked map.
        EXPECT_EQ(fieldTypes, columnTypes);
        msgpack::sbuffer expected;
        const msgpack::sbuffer sent = mapOf(columns, expected);

        // The buffer hands out char while the reader takes unsigned bytes, hence the cast. The
        // span does not own the bytes, so sent has to stay alive during the call.
        std::vector<Row> rows{MsgPackSerializer::Unpack<Row>(
            std::span(reinterpret_cast<const std::uint8_t*>(sent.data()), sent.size()))};
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);

        // SQLiteCpp opens read-only by default and throws if the file does not exist, so the
        // insert above has to come first.
        SQLite::Database db(LocalDBManager::localCachePath<Row>());
        SQLite::Statement info(db, "select name, type from pragma_table_info(?)");
        info.bind(1, name);
        std::vector<std::string> stored;
        std::vector<std::string> declared;
        for (const Column& column : columns) {
            declared.push_back(column.name + " " + declaredType(column.type));
        }
        while (info.executeStep()) {
            std::string type = info.getColumn(1).getString();  // SQLite spells some types in capitals
            // The lambda takes an unsigned char because std::tolower is undefined for negative
            // values.
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            stored.push_back(info.getColumn(0).getString() + " " + type);
        }
        // Equal vectors mean the same columns, with the same names and types, in the same order.
        EXPECT_EQ(stored, declared);

        // Has to outlive the Drain call, since a table destroyed before its read ends never calls
        // back.
        Table table;
        bool expanded = false;
        table.Expand([&](bool ok) { expanded = ok; });
        ASSERT_TRUE(Drain());
        // Fails both when the callback reported false and when it never ran. An ASSERT leaves only
        // this call of roundTrip, so the remaining row types are still tested.
        ASSERT_TRUE(expanded);
        ASSERT_EQ(table.GetCount(), 1);
        // The list must not be empty for front(), which the count check ensures.
        const auto back = MsgPackSerializer::Pack(*table.GetAllList().front());
        const auto got = objectOf(reinterpret_cast<const char*>(back.data()), back.size());
        const auto want = objectOf(expected.data(), expected.size());
        // Compares unpacked objects and not bytes, so a number counts as equal however many bytes
        // encoded it. Maps are compared pair by pair in order, and a boolean that came back as the
        // number 1 would not match.
        EXPECT_EQ(got.get(), want.get()) << "got " << got.get() << "\nwant " << want.get();
    }
};

TEST_F(MasterRowsTest, EveryMasterRowTravelsFromTheWireThroughTheStoreIntoItsTable) {
    // The order of the words matters: it must follow both the fields of the row class and the
    // columns of the table.
    roundTrip<CardMst, CardMstTable>(
        "cardMstId:i64 cardBaseId:i32 cardName:text cardType:i32 categoryBig:i32 categorySmall:i32 "
        "cardPersonalId:i32 rarity:i32 minRarity:i32 maxRarity:i32 score:i32 price:i32 incExperience:i32 "
        "passiveSkillMstId:i32 specialSkillMstId:i32 createdTime:date updatedTime:date");
    roundTrip<CardCategoryMst, CardCategoryMstTable>(
        "cardCategoryMstId:i32 categoryBig:i32 categorySmall:i32 title:text");
    roundTrip<CardExperienceMst, CardExperienceMstTable>(
        "level:i32 experience:i32 scoreGrowthRate:i32 createdTime:date updatedTime:date");
    // The condition target is 64 bits wide between 32-bit neighbours; as column 7 it carries
    // 5,000,000,007.
    roundTrip<CardPassiveSkillMst, CardPassiveSkillMstTable>(
        "cardPassiveSkillMstId:i32 skillLevel:i32 name:text explanation:text conditionType:i32 "
        "conditionTypeOption:i32 conditionTarget:i64 effectType:i32 effectArithmeticType:i32 effectNum:i32 "
        "createdTime:date updatedTime:date");
    roundTrip<CardPersonalMst, CardPersonalMstTable>(
        "cardPersonalMstId:i32 cardPersonalId:i32 personalMstId:i32 createdTime:date updatedTime:date");
    roundTrip<CardRarityMst, CardRarityMstTable>(
        "cardRarityMstId:i32 maxLevel:i32 price:i32 incExperience:i32 createdTime:date updatedTime:date");
    roundTrip<CardSpecialSkillMst, CardSpecialSkillMstTable>(
        "cardSpecialSkillMstId:i32 skillLevel:i32 type:i32 name:text explanation:text coolTime:i32 "
        "effectData:text binaryMap:text createdTime:date updatedTime:date");
    // The card id is 32 bits wide here but 64 in CardMst, so lookups in the two tables need
    // different key types.
    roundTrip<SceneCardMst, SceneCardMstTable>("cardMstId:i32 cardUniqueId:i32 cardName:text");
    roundTrip<CollectionRewardMst, CollectionRewardMstTable>(
        "collectionRewardMstId:i32 rewardId:i32 targetCount:i32 orderNo:i32");
    roundTrip<PersonalMst, PersonalMstTable>(
        "personalMstId:i32 personalName:text groupId:i32 unitId:i32 classId:i32 officialNo:i32 "
        "randomSelectStartTime:date randomSelectEndTime:date");
    roundTrip<CostumeMst, CostumeMstTable>("costumeMstId:i32 costumeName:text");
    // Two fields that read like flags differ in type: the first is a boolean, while isRelease is a
    // number and carries 700,000.
    roundTrip<MemberMst, MemberMstTable>(
        "memberMstId:i32 personalMstId:i32 costumeMstId:i32 scoreInitial:i32 scoreRise:i32 "
        "isSkillActiveStep2:bool isRelease:i32");
    roundTrip<MemberExperienceMst, MemberExperienceMstTable>(
        "memberExperienceMstId:i32 level:i32 experience:i32 gold:i32");
    roundTrip<SkillActiveMst, SkillActiveMstTable>(
        "skillActiveMstId:i32 memberMstId:i32 skillLevel:i32 type:i32 name:text explanation:text num:i32 "
        "effectData:text binaryMap:text");
    roundTrip<SkillActiveGrowthPatternMst, SkillActiveGrowthPatternMstTable>(
        "skillActiveGrowthPatternMstId:i32 memberMstId:i32 level:i32 num:i32");
    roundTrip<SkillPassiveMst, SkillPassiveMstTable>(
        "skillPassiveMstId:i32 memberMstId:i32 level:i32 type:i32 name:text explanation:text "
        "motionData:text");
    roundTrip<TeamBonusMst, TeamBonusMstTable>(
        "teamBonusMstId:i32 groupBonusRate:i32 classBonusRate:i32 unitBonusRate:i32 startTime:date "
        "endTime:date");
    roundTrip<ExclusionTeamBonusMst, ExclusionTeamBonusMstTable>(
        "exclusionTeamBonusMstId:i32 memberMstId:i32 useGroupBonus:i32 useUnitBonus:i32 useClassBonus:i32");
    roundTrip<UserRankExperienceMst, UserRankExperienceMstTable>(
        "rank:i32 experience:i32 limitBreakId:i32 rewardId:i32");
    // Start and end times are plain text in this row, not dates. The spellings discription and
    // hasStoped are the names used in the message and in the table, so correcting them here alone
    // would break the match.
    roundTrip<StageMst, StageMstTable>(
        "stageMstId:i32 stageName:text stageNameExt:text discription:text stageGroupId:i32 useHeart:i32 "
        "eventId:i32 startTime:text endTime:text hasStoped:i32");
    // The serial key goes out as 99 and is expected back as 1, which shows that the number sent is
    // ignored.
    roundTrip<ScheduleMst, ScheduleMstTable>(
        "primaryKey:serial stageMstId:i32 seasonStartTime:date seasonEndTime:date");
    roundTrip<MissionStageMst, MissionStageMstTable>(
        "missionStageMstId:i32 stageId:i32 missionId:i32 contents:text periodCount:i32 limitationType:text "
        "actionTarget:text itemCategory:i32 itemMstId:i32 itemNum:i32 releaseUserLevel:i32 "
        "releaseStartTime:text releaseEndTime:text");
    roundTrip<MissionExtraMst, MissionExtraMstTable>(
        "missionExtraMstId:i32 stageId:i32 missionId:i32 areaId:i32 contents:text periodCount:i32 "
        "limitationType:text actionTarget:text itemCategory:i32 itemMstId:i32 itemNum:i32 "
        "releaseUserLevel:i32 releaseStartTime:text releaseEndTime:text");
    // The release times are dates here, whereas the stage and extra missions carry theirs as text.
    roundTrip<MissionSecretMst, MissionSecretMstTable>(
        "missionSecretMstId:i32 stageId:i32 missionId:i32 contents:text periodCount:i32 limitationType:text "
        "actionTarget:text itemCategory:i32 itemMstId:i32 itemNum:i32 releasePeriodCount:i32 "
        "releaseSecretAction:text releaseStartTime:date releaseEndTime:date");
    roundTrip<MissionTreasureMst, MissionTreasureMstTable>(
        "missionTreasureMstId:i32 stageId:i32 missionId:i32 treasureId:i32 holdingType:i32 dropRate:i32 "
        "dropNumLimit:i32 onScreenNumLimit:i32 dailyFoundLimit:i32");
    roundTrip<UserMissionAreaCompleteRewardMst, UserMissionAreaCompleteRewardMstTable>(
        "areaCompleteRewardMstId:i32 stageId:i32 areaId:i32 rewardId:i32 bannerAssetBundleId:i32 "
        "contents:text");
    roundTrip<StarRewardMst, StarRewardMstTable>("starRewardMstId:i32 countStart:i32 rewardId:i32");
    roundTrip<DailyMissionMst, DailyMissionMstTable>(
        "dailyMissionMstId:i32 type:i32 rewardId:i32 content:text targetNum:i32 startTime:date endTime:date");
    roundTrip<DailyMissionRewardMst, DailyMissionRewardMstTable>(
        "dailyMissionRewardMstId:i32 rewardId:i32 itemMstId:i32 rewardType:i32 rewardNum:i32");
    roundTrip<DailyMissionCampaignMst, DailyMissionCampaignMstTable>(
        "dailyMissionCampaignMstId:i32 dailyMissionRewardMstId:i32 value:i32 startTime:date endTime:date");
    roundTrip<MissionDailyMst, MissionDailyMstTable>(
        "missionDailyMstId:i32 missionId:i32 contents:text periodCount:i32 actionTarget:text "
        "itemCategory:i32 itemMstId:i32 itemNum:i32");
    roundTrip<MissionDailyStandardValueMst, MissionDailyStandardValueMstTable>(
        "missionDailyStandardValueMstId:i32 starMin:i32 starMax:i32 score:i32 chain:i32 gold:i32 "
        "showTime:i32 skill:i32 eraseAll:i32 eraseLeader:i32 eraseTarget:i32 bombAll:i32 bombTime:i32 "
        "bombGold:i32 bombScore:i32");
    roundTrip<EventCycleMst, EventCycleMstTable>(
        "eventCycleMstId:i32 eventId:i32 stageMstId:i32 eventType:i32 gachaTicketId:i32 "
        "bannerAssetBundleId:i32 komaName:text eventName:text randomStageData:text eventOpenStartTime:date "
        "eventOpenEndTime:date eventStartTime:date eventEndTime:date");
    roundTrip<EventEffectMst, EventEffectMstTable>(
        "eventEffectMstId:i32 eventId:i32 areaId:i32 eventEffect:text eventEffectStartTime:date "
        "eventEffectEndTime:date");
    roundTrip<EventMissionMacaronMst, EventMissionMacaronMstTable>(
        "eventMissionMacaronMstId:i32 eventId:i32 missionId:i32 comment:text periodCount:i32 "
        "actionTarget:text rewardMstId:i32 releaseStartTime:date releaseEndTime:date");
    roundTrip<EventMissionTowerMst, EventMissionTowerMstTable>(
        "towerMissionMstId:i32 eventId:i32 areaId:i32 missionId:i32 comment:text periodCount:i32 "
        "limitationType:text actionTarget1:text rewardId1:i32 actionTarget2:text rewardId2:i32 "
        "actionTarget3:text rewardId3:i32 isTreasure:bool releaseStartTime:date releaseEndTime:date");
    roundTrip<EventMissionTowerTreasureMst, EventMissionTowerTreasureMstTable>(
        "eventMissionTowerTreasureMstId:i32 eventId:i32 missionId:i32 treasureId:i32 dropRate:i32 "
        "dropNumLimit:i32 onScreenNumLimit:i32");
    roundTrip<EventRankingRewardMst, EventRankingRewardMstTable>(
        "eventRankingRewardMstId:i32 eventId:i32 aggregatedType:i32 rewardId:i32 startRank:i32 endRank:i32");
    roundTrip<EventAreaCompleteRewardMst, EventAreaCompleteRewardMstTable>(
        "areaCompleteRewardMstId:i32 eventId:i32 areaId:i32 rewardId:i32 contents:text");
    roundTrip<TowerRewardMst, TowerRewardMstTable>(
        "towerRewardMstId:i32 eventId:i32 countStart:i32 rewardId:i32 startTime:date endTime:date");
    roundTrip<MiniEventScheduleMst, MiniEventScheduleMstTable>(
        "miniEventScheduleMstId:i32 eventId:i32 eventType:i32 eventTitle:text eventMessage:text "
        "targetArea:i32 beforeStartTime:date eventStartTime:date eventEndTime:date afterEndTime:date");
    // The score to reach is a signed 64-bit number, unlike the unsigned 32-bit scores of the
    // weekly and high score rewards.
    roundTrip<MiniEventTotalScoreMst, MiniEventTotalScoreMstTable>(
        "miniEventTotalScoreMstId:i32 eventId:i32 arrivalTotalScore:i64 rewardId:i32");
    roundTrip<ScoreAttackCycleMst, ScoreAttackCycleMstTable>(
        "scoreAttackCycleMstId:i32 stageId:i32 contents:text limitationType:text startTime:date "
        "endTime:date");
    // The total score is column 2 and carries 4,000,000,002; read as a signed 32-bit number it
    // would come back as -294,967,294.
    roundTrip<WeeklyTotalScoreRewardMst, WeeklyTotalScoreRewardMstTable>(
        "weeklyTotalScoreRewardMstId:i32 totalScore:u32 rewardMstId:i32 periodType:i32 startTime:date "
        "endTime:date");
    roundTrip<HighScoreRewardMst, HighScoreRewardMstTable>(
        "highScoreRewardMstId:i32 score:u32 rewardId:i32 startTime:date endTime:date hasStoped:i32");
    roundTrip<ItemMst, ItemMstTable>(
        "itemMstId:i32 itemCategory:i32 itemName:text itemComment:text gold:i32 jewel:i32");
    // The first column starts with a capital letter, and the comparisons of names are
    // case-sensitive, so it has to stay that way.
    roundTrip<ItemEffectMst, ItemEffectMstTable>(
        "ItemEffectMstId:i32 eventId:i32 stageMstId:i32 itemMstId:i32 itemEffect:text");
    roundTrip<RewardMst, RewardMstTable>(
        "primaryKey:serial rewardId:i32 itemMstId:i32 memberMstId:i32 cardMstId:i64 num:i32");
    roundTrip<ShopHeartMst, ShopHeartMstTable>(
        "shopHeartMstId:i32 itemTag:i32 itemId:i32 itemNum:i32 jewelNum:i32");
    roundTrip<ShopHeartCampaignMst, ShopHeartCampaignMstTable>(
        "shopHeartCampaignMstId:i32 campaignId:i32 shopTargetType:i32 itemTargetTag:i32 additionValue:i32 "
        "addStartTime:date addEndTime:date");
    roundTrip<AmenityMst, AmenityMstTable>(
        "amenityMstId:i32 productId:text itemMstId:i32 num:i32 sendMessage:text");
    // Holds the one 16-bit column of all the layouts: isShare, column 13, carries -3,900.
    roundTrip<LoginBonusMst, LoginBonusMstTable>(
        "loginBonusMstId:i32 bonusName:text description:text bonusType:i32 validity:i32 validityTerm:i32 "
        "extraRewardId:i32 maxRewardNum:i32 displayType:i32 orderNo:i32 hasStoped:i32 "
        "birthdayPersonalMstId:i32 isShare:i16 startTime:date endTime:date");
    // Has the same item, member and 64-bit card ids as RewardMst, but its first column is an
    // ordinary number that must come back as it was sent.
    roundTrip<LoginBonusRewardMst, LoginBonusRewardMstTable>(
        "loginBonusRewardMstId:i32 loginBonusMstId:i32 serialNo:i32 itemMstId:i32 memberMstId:i32 "
        "cardMstId:i64 rewardCategory:i32 num:i32");
    roundTrip<TitleMst, TitleMstTable>(
        "titleMstId:i32 sortOrder:i32 titleName:text explanation:text getExplanation:text periodCount:i32 "
        "periodType:i32 conditionsObject:i32 targetType:i32 targetIds:text getConditions:i32 "
        "displayStartTime:date displayEndTime:date");
    roundTrip<BrevantConfigMst, BrevantConfigMstTable>(
        "brevantConfigMstId:i32 configName:text configData:text");
}

}  // namespace
}  // namespace MasterRowsTests
