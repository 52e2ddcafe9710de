/*
 * Writes records of several types to the local database and reads them back, to show that wide
 * keys, texts and times survive and that rows sharing a primary key are kept once. Three tests go
 * through the fixture's helper, which inserts with OrReplace and then reads synchronously. The
 * last one writes through one record type and reads through another, which works only while both
 * use the same store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "services/basic/UserItemRecord.h"
#include "services/daily/DailyMissionRecord.h"
#include "services/global/MaintenanceCountdownRecord.h"
#include "services/twitter/FollowByTwitterRecord.h"
#include "storage/StorageFixture.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace KeyedRecordsTests {

using Brevant::Core::Manager::LocalDBManager;
using InsertType = LocalDBManager::InsertType;

// This is 2147483655, just past the signed 32-bit maximum. Cut to 32 bits it would become
// -2147483641, so a narrowed key cannot compare equal.
constexpr std::int64_t Above32Bits = (std::int64_t{1} << 31) + 7;

class KeyedRecordsTest : public StorageTests::StorageFixture {
protected:
    // T cannot be deduced from the braced lists the tests pass, so each call names it with
    // decltype.
    template <class T>
    static std::vector<T> storedAndReadBack(std::vector<T> rows) {
        LocalDBManager::LocalInsertData(rows, InsertType::OrReplace, nullptr);
        return LocalDBManager::GetDataSync<T>();
    }
};

TEST_F(KeyedRecordsTest, AWideDailyMissionKeySurvivesTheStore) {
    Brevant::Data::Service::DailyMission::DailyMissionRecord mission;
    mission.userDailyMissionDataId = Above32Bits;
    mission.isEnabled = 1;
    const auto missions = storedAndReadBack<decltype(mission)>({mission});
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].userDailyMissionDataId, Above32Bits);
    EXPECT_TRUE(missions[0].IsClear());
}

TEST_F(KeyedRecordsTest, APlayerFollowedTwiceThroughTheSearchIsKeptOnce) {
    Brevant::Data::Record::History::FollowByTwitterRecord followed;
    followed.followedUserId = Above32Bits;
    // Both rows carry one key, so under OrReplace the second takes the place of the first instead
    // of adding a row.
    const auto rows = storedAndReadBack<decltype(followed)>({followed, followed});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].PrimaryKey(), Above32Bits);
    // 7 is what remains of the key once its 2^31 bit is gone.
    EXPECT_FALSE(rows[0].EqualPK(static_cast<std::int32_t>(7))) << "a 32-bit value never finds a 64-bit key";
}

TEST_F(KeyedRecordsTest, AStoredMaintenanceNoticeKeepsItsTextAndEndTime) {
    Brevant::Data::Record::Global::MaintenanceCountdownRecord notice;
    notice.id = 1;
    notice.isSoon = true;
    notice.message = "Maintenance at 15:00";
    notice.expiredTime = Solvane::DateTime(2024, 1, 2, 3, 4, 5, Solvane::DateTimeKind::Utc);
    const auto rows = storedAndReadBack<decltype(notice)>({notice, notice});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].isSoon);
    EXPECT_EQ(rows[0].message, notice.message);
    EXPECT_EQ(rows[0].expiredTime, notice.expiredTime);
}

TEST_F(KeyedRecordsTest, BothItemRecordsKeepTheirRowsInOneFile) {
    Brevant::Data::TypeMap::Basic::First::UserItemRecord fromAnswer;
    fromAnswer.itemId = 4;
    fromAnswer.itemNum = 12;
    std::vector rows{fromAnswer};
    LocalDBManager::LocalInsertData(rows, InsertType::OrReplace, nullptr);

    const auto stock = LocalDBManager::GetDataSync<Brevant::Data::Record::Home::UserItemRecord>();
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].PrimaryKey(), 4);
    EXPECT_EQ(stock[0].itemNum, 12);
}

}  // namespace KeyedRecordsTests
}  // namespace
