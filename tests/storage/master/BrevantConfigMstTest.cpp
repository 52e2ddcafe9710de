/*
 * Checks how configuration rows found by name turn their text into numbers and keep the result.
 * The fixture stores five rows and expands a table from them; the tests then change configData in
 * memory, so that the number returned tells whether a read parsed again or used the cache. This
 * works because lookups share the table's own rows: an edit or a cached number made through one
 * pointer is seen through the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "storage/StorageFixture.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/ConfigRow.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"

namespace BrevantConfigMstTests {
namespace {

using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMstExtension;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMstTable;

// The configuration rows of a small game, expanded as the master data is.
class BrevantConfigMstTest : public StorageTests::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // Rows 1 and 4 share a name to show which one a lookup picks. Row 2 holds the largest
        // unsigned 64-bit number, row 3 no number at all, and row 5 a sign between spaces.
        std::vector<BrevantConfigMst> rows{
            MasterQueryTests::ConfigRow(1, "maxValue_UserCard", "12"),
            MasterQueryTests::ConfigRow(2, "maxValue_Medal", "18446744073709551615"),
            MasterQueryTests::ConfigRow(3, "home_BG_Image", "bg_home_01"),
            MasterQueryTests::ConfigRow(4, "maxValue_UserCard", "99"),
            MasterQueryTests::ConfigRow(5, "allowInvite", " -7 "),
        };
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(Drain());
        ASSERT_EQ(table.GetCount(), 5);
    }

    std::shared_ptr<BrevantConfigMst> named(const char* name) {
        return BrevantConfigMstExtension::GetByName(table, name);
    }

    BrevantConfigMstTable table;
};

// Comparing shared pointers compares addresses, so a lookup that returned an equal copy would fail
// here.
TEST_F(BrevantConfigMstTest, EveryLookupHandsOutTheStoredRowSoItsCacheLastsWithTheTable) {
    auto first = named("maxValue_UserCard");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->brevantConfigMstId, 1) << "the first of two rows of one name";
    EXPECT_EQ(named("maxValue_UserCard"), first);
    EXPECT_EQ(table.GetSingleData(std::int32_t{1}), first);
    EXPECT_EQ(table.GetAllList().front(), first.get());
    EXPECT_EQ(named("MaxValue_UserCard"), nullptr) << "names match exactly";
    EXPECT_EQ(named("missing"), nullptr);
}

TEST_F(BrevantConfigMstTest, AReaderParsesOnceAndASwitchOfKindParsesAgain) {
    auto row = named("maxValue_UserCard");
    EXPECT_EQ(row->ToInt(), 12);
    row->configData = "13";  // shows whether a read parses again
    EXPECT_EQ(named("maxValue_UserCard")->ToInt(), 12) << "cached on the stored row";
    // A row keeps one parsed value together with its kind. Reading 13 as unsigned replaces the
    // cached int 12, which is why the later ToInt() gives 14 and not 12.
    EXPECT_EQ(row->ToUInt(), 13u) << "another kind parses";
    row->configData = "14";
    EXPECT_EQ(row->ToInt(), 14) << "and the first kind then parses again";
    EXPECT_EQ(row->ToULong(), 14u);

    auto medal = named("maxValue_Medal");
    EXPECT_EQ(medal->ToULong(), std::numeric_limits<std::uint64_t>::max());
    medal->configData = "1";
    EXPECT_EQ(medal->ToULong(), std::numeric_limits<std::uint64_t>::max()) << "from the cache";
    EXPECT_EQ(named("allowInvite")->ToInt(), -7) << "white space and a sign";
}

TEST_F(BrevantConfigMstTest, ATextThatDoesNotParseGivesZeroLogsEachTimeAndKeepsTheCache) {
    TestSupport::LogCapture log;
    auto image = named("home_BG_Image");
    // Two failing reads must log twice: the 0 is an answer to the caller, not a cached result.
    EXPECT_EQ(image->ToInt(), 0);
    EXPECT_EQ(image->ToInt(), 0);
    EXPECT_EQ(log.Count("Brevant.Data.TypeMap.MasterData.BrevantConfigMst:parse error ToInt() => bg_home_01"),
              2u);

    auto medal = named("maxValue_Medal");
    EXPECT_EQ(medal->ToUInt(), 0u) << "past 32 bits";
    EXPECT_EQ(log.Count(":parse error ToUInt() => 18446744073709551615"), 1u);
    EXPECT_EQ(named("allowInvite")->ToULong(), 0u) << "a negative unsigned";
    // The message carries the text untrimmed, hence two spaces before -7 and one after it.
    EXPECT_EQ(log.Count(":parse error ToULong() =>  -7 "), 1u);

    auto card = named("maxValue_UserCard");
    EXPECT_EQ(card->ToInt(), 12);
    // Each text differs so the source of a number is plain: "twelve" makes ToUInt() fail, then
    // "15" would show up if ToInt() parsed again. It gives 12, so the failure changed neither the
    // cached value nor its kind.
    card->configData = "twelve";
    EXPECT_EQ(card->ToUInt(), 0u);
    card->configData = "15";
    EXPECT_EQ(card->ToInt(), 12) << "the failed read left the cache as it was";
}

}  // namespace
}  // namespace BrevantConfigMstTests
