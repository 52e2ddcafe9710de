/*
 * Checks that the version table reads a row from the device when its key is first needed and keeps
 * it in memory from then on. GetByPrimaryKey is the call that goes to the device, while
 * GetSingleByPrimaryKey answers from the rows already held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "player/UserMasterVersionTable.h"
#include "storage/StorageFixture.h"
#include "storage/records/LocalDBManager.h"

namespace UserMasterVersionTableTests {
namespace {

using Brevant::App::ClientData::UserMasterVersionTable;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::TypeMap::MasterData::CheckMasterTableVersion;

CheckMasterTableVersion version(std::int32_t id, std::int64_t checksum) {
    CheckMasterTableVersion row;
    row.masterTableVersionMstId = id;
    row.tableName = "StageMst";
    row.checksum = checksum;
    return row;
}

class UserMasterVersionTableTest : public StorageTests::StorageFixture {};

TEST_F(UserMasterVersionTableTest, AKeyNotHeldIsLookedUpOnTheDeviceAtOnceAndHeldFromThen) {
    UserMasterVersionTable table;
    table.Init();
    // Finding no row must not be remembered as an answer or fail for want of a file.
    EXPECT_TRUE(table.GetByPrimaryKey(4).empty()) << "no file: nothing to read";

    std::vector<CheckMasterTableVersion> stored{version(4, 40), version(5, 50)};
    LocalDBManager::LocalInsertData(stored, nullptr);
    const std::vector<CheckMasterTableVersion> found = table.GetByPrimaryKey(5);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].checksum, 50);
    ASSERT_NE(table.GetSingleByPrimaryKey(5), nullptr) << "held from now on";
    // Row 4 is on the device by now, yet the result is null, because this call does not go there.
    EXPECT_EQ(table.GetSingleByPrimaryKey(4), nullptr) << "only the key asked for";
    EXPECT_EQ(table.TableCache()->size(), 1u);
    EXPECT_EQ(table.GetByPrimaryKey(5).size(), 1u) << "a held key is not read again";
    EXPECT_EQ(version(4, 40).ToString(), "4: StageMst = 40");
}

}  // namespace
}  // namespace UserMasterVersionTableTests
