/*
 * Checks how an in-memory master table answers before, during and after it reads its rows from the
 * local database. The tests store rows through LocalDBManager, call Expand to start the read, and
 * let Drain run it to the end before they query; until then the table answers as an empty one.
 * They pin down which calls hand out the table's own rows and which hand out copies, how lookups
 * follow rows that are added, deleted or reloaded, and how a missing or damaged file is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "storage/StorageFixture.h"
#include "storage/master/CardMasters.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"

namespace MasterDataTableTests {
namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::TypeMap::MasterData::CardCategoryMst;
using Brevant::Data::TypeMap::MasterData::CardCategoryMstTable;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::CardMstTable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

CardCategoryMst category(std::int32_t id, std::int32_t big, const std::string& title) {
    CardCategoryMst row;
    row.cardCategoryMstId = id;
    row.categoryBig = big;
    row.categorySmall = 1;
    row.title = title;
    return row;
}

CardMst card(std::int64_t id, const std::string& name) {
    CardMst row;
    row.cardMstId = id;
    row.cardName = name;
    return row;
}

template <class Row>
void store(std::vector<Row> rows) {
    LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
}

// Dereferences each element without a null check, so the list must hold live rows. Titles are read
// when this is called, so a change made through a shared row after the list was taken shows up
// here.
template <class List>
std::vector<std::string> titles(const List& rows) {
    std::vector<std::string> found;
    for (const auto& row : rows) {
        found.push_back(row->title);
    }
    return found;
}

class MasterDataTableTest : public StorageTests::StorageFixture {
protected:
    // Returns nullopt if the callback never ran, otherwise what it reported, so comparing with
    // true or false also fails for a callback that stayed silent. Drain has to finish before the
    // return because the callback writes to a local variable. A non-void function cannot use
    // ASSERT_TRUE, hence the EXPECT.
    template <class Table>
    std::optional<bool> expand(Table& table) {
        std::optional<bool> result;
        table.Expand([&](bool ok) { result = ok; });
        EXPECT_TRUE(Drain());
        return result;
    }

    // Three categories stored out of key order; the first two share a big category.
    void storeCategories() {
        store(std::vector{category(30, 7, "thirty"), category(10, 7, "ten"), category(20, 8, "twenty")});
    }

    // GoogleTest builds a new fixture object for each test, so every test begins with a table that
    // has not been expanded.
    CardCategoryMstTable categories;
};

TEST_F(MasterDataTableTest, ATableWithoutRowsAnswersAsAnEmptyOne) {
    storeCategories();
    // Run in three states of the same table, with the trace text telling which one failed.
    auto checkEmpty = [this](const char* when) {
        SCOPED_TRACE(when);
        const auto any = [](const CardCategoryMst&) { return true; };
        EXPECT_THAT(categories.GetAllList(), IsEmpty());
        // Key 10 is in the store by now, so an empty answer comes from the table not being loaded
        // and not from an unknown key.
        EXPECT_THAT(categories.GetData(std::int32_t{10}), IsEmpty());
        EXPECT_THAT(categories.GetData(any), IsEmpty());
        EXPECT_EQ(categories.GetSingleData(std::int32_t{10}), nullptr);
        EXPECT_EQ(categories.GetSingleData(any), nullptr);
        EXPECT_EQ(categories.GetCount(), 0);
        EXPECT_EQ(categories.GetCount(any), 0);
        EXPECT_FALSE(categories.IsDataExist(std::int32_t{10}));
        int visited = 0;
        categories.ForEach([&](CardCategoryMst&) { ++visited; });
        EXPECT_EQ(visited, 0);
    };
    checkEmpty("never expanded");

    std::optional<bool> result;
    categories.Expand([&](bool ok) { result = ok; });
    // Must come before Drain, since the rows arrive there.
    checkEmpty("while the read runs");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(result, true);
    EXPECT_EQ(categories.GetCount(), 3);

    // A second expansion drops the loaded rows at once instead of serving them until the new ones
    // arrive. Afterwards the count is 3 and not 6, because the rows are replaced and not appended.
    // A null callback is accepted.
    categories.Expand(nullptr);
    checkEmpty("while a second read runs");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(categories.GetCount(), 3);
}

TEST_F(MasterDataTableTest, ListsShareTheRowsAndSingleLookupsCopyThem) {
    storeCategories();
    ASSERT_EQ(expand(categories), true);
    EXPECT_THAT(titles(categories.GetAllList()), ElementsAre("ten", "twenty", "thirty")) << "ascending key";

    auto copy = categories.GetSingleData(std::int32_t{20});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->title, "twenty");
    EXPECT_EQ(copy->categoryBig, 8);
    // Index 1 is key 20 in ascending order, the same row the lookup copied.
    EXPECT_NE(copy.get(), categories.GetAllList()[1]) << "a copy, not the row";
    copy->title = "changed copy";
    EXPECT_EQ(categories.GetSingleData(std::int32_t{20})->title, "twenty");

    // Writing through a listed row changes the table itself, so the next lookup by key copies the
    // new title.
    categories.GetAllList()[1]->title = "changed row";
    EXPECT_EQ(categories.GetSingleData(std::int32_t{20})->title, "changed row") << "a listed row is the row";
    EXPECT_THAT(titles(categories.GetData(std::int32_t{20})), ElementsAre("changed row"));

    // Matches keys 10 and 30. Thirty was stored first, yet ten is the single answer because the
    // table is in key order.
    auto inBig7 = [](const CardCategoryMst& row) { return row.categoryBig == 7; };
    EXPECT_EQ(categories.GetSingleData(inBig7)->title, "ten") << "the first in table order";
    EXPECT_THAT(titles(categories.GetData(inBig7)), ElementsAre("ten", "thirty"));
    EXPECT_EQ(categories.GetCount(inBig7), 2);
    EXPECT_TRUE(categories.IsDataExist(std::int32_t{30}));
    EXPECT_FALSE(categories.IsDataExist(std::int32_t{31}));
    // Key 30 exists as a 32-bit number, but the same number as a 64-bit one finds nothing: lookups
    // do not convert between integer types, so callers must pass the exact key type.
    EXPECT_FALSE(categories.IsDataExist(std::int64_t{30})) << "a key of another type";
    EXPECT_EQ(categories.GetSingleData(std::int64_t{30}), nullptr);
}

TEST_F(MasterDataTableTest, LookupsFollowDeletedAndRegisteredRows) {
    storeCategories();
    ASSERT_EQ(expand(categories), true);
    const auto before = categories.GetAllList();
    // The row passed in has big category 0 while the stored one has 7, so the deletion goes by key
    // alone.
    categories.Delete({category(10, 0, "")});
    categories.Register(category(40, 7, "forty"), nullptr);
    ASSERT_TRUE(Drain());

    auto inBig7 = [](const CardCategoryMst& row) { return row.categoryBig == 7; };
    EXPECT_THAT(titles(categories.GetAllList()), ElementsAre("twenty", "thirty", "forty"));
    EXPECT_THAT(titles(categories.GetData(inBig7)), ElementsAre("thirty", "forty"));
    EXPECT_EQ(categories.GetSingleData(inBig7)->title, "thirty");
    EXPECT_FALSE(categories.IsDataExist(std::int32_t{10}));
    EXPECT_EQ(categories.GetSingleData(std::int32_t{40})->title, "forty");
    EXPECT_EQ(categories.GetCount(inBig7), 2);
    // Twenty was at index 1 behind ten and moves to index 0 once ten is gone. The equal pointers
    // show that neither call rebuilt the remaining rows.
    EXPECT_EQ(before[1], categories.GetAllList()[0]) << "the rows that stay are the same objects";
}

TEST_F(MasterDataTableTest, TheCardTableKeepsItsStoredOrderAndIsAskedWith64BitKeys) {
    // The keys are neither ascending nor descending, and neither are the names, so reading back b,
    // a, c rules out a sort by either.
    store(std::vector{card(5'000'000'001, "b"), card(3, "a"), card(4'000'000'000, "c")});
    CardMstTable cards;
    ASSERT_EQ(expand(cards), true);
    std::vector<std::string> names;
    cards.ForEach([&](CardMst& row) { names.push_back(row.cardName); });
    EXPECT_THAT(names, ElementsAre("b", "a", "c")) << "the order of the download";

    EXPECT_EQ(cards.GetSingleData(std::int64_t{5'000'000'001})->cardName, "b");
    EXPECT_EQ(cards.GetSingleData(std::int32_t{3}), nullptr);
    EXPECT_THAT(cards.GetData(std::int32_t{3}), IsEmpty());
    // The listed element is the same object that GetAllList holds at index 1, the second row
    // stored.
    EXPECT_THAT(cards.GetData(std::int64_t{3}), ElementsAre(cards.GetAllList()[1]));
}

TEST_F(MasterDataTableTest, RowsAppendedDuringAWalkAreVisitedByForEachAndCountsButNotByAList) {
    storeCategories();
    ASSERT_EQ(expand(categories), true);
    int appended = 0;
    std::int32_t nextKey = 40;
    // Registers a row on the first call of each walk only. Without that guard a walk that also
    // visits appended rows would add another at every step and never end. The key keeps advancing,
    // so the three walks add 40, 41 and 42.
    auto appendOnce = [&] {
        if (appended++ == 0) {
            categories.Register(category(nextKey++, 7, "appended"), nullptr);
        }
    };

    std::vector<std::string> visited;
    categories.ForEach([&](CardCategoryMst& row) {
        // The append happens before the title is read, so the visited row has to stay valid while
        // the table grows.
        appendOnce();
        visited.push_back(row.title);
    });
    EXPECT_THAT(visited, ElementsAre("ten", "twenty", "thirty", "appended"));

    appended = 0;
    // Four rows at the start plus key 41 appended on the first visit give 5.
    EXPECT_EQ(categories.GetCount([&](const CardCategoryMst&) {
        appendOnce();
        return true;
    }),
              5);
    appended = 0;
    // Five rows at the start give a list of 5 although key 42 joins during the call; the plain
    // count afterwards is 6.
    EXPECT_EQ(categories
                  .GetData([&](const CardCategoryMst&) {
                      appendOnce();
                      return true;
                  })
                  .size(),
              5u)
        << "the rows there were when the call began";
    EXPECT_EQ(categories.GetCount(), 6);
    ASSERT_TRUE(Drain());
}

TEST_F(MasterDataTableTest, AnExpansionReplacesTheRowsAndListsHandedOutBeforeKeepTheirs) {
    storeCategories();
    ASSERT_EQ(expand(categories), true);
    const auto before = categories.GetAllList();

    categories.DeleteTable();
    store(std::vector{category(2, 1, "only")});
    ASSERT_EQ(expand(categories), true);
    EXPECT_THAT(titles(categories.GetAllList()), ElementsAre("only"));
    EXPECT_THAT(titles(before), ElementsAre("ten", "twenty", "thirty"));

    // Guards against a walk over no rows, which would pass without testing anything.
    bool walked = false;
    categories.ForEach([&](CardCategoryMst& row) {
        categories.Expand(nullptr);  // drops the rows while this one is in use
        row.title = "still alive";
        walked = true;
    });
    EXPECT_TRUE(walked);
    ASSERT_TRUE(Drain());
    // The title written during the walk went to a row the table had already dropped, so the reread
    // brings back the stored one.
    EXPECT_THAT(titles(categories.GetAllList()), ElementsAre("only"));
}

TEST_F(MasterDataTableTest, AnExpansionWithoutAFileFailsAtOnceAndADamagedFileIsSetAside) {
    TestSupport::LogCapture log;
    std::optional<bool> result;
    categories.Expand([&](bool ok) { result = ok; });
    // Checked without a Drain, so the callback must have run inside Expand.
    EXPECT_EQ(result, false) << "without the worker";
    EXPECT_EQ(log.Count("Brevant.Data.TypeMap.MasterData.CardCategoryMstTable:Expandするためのデータがない"),
              1u);

    storeCategories();
    ASSERT_EQ(expand(categories), true);
    const std::string path = LocalDBManager::localCachePath<CardCategoryMst>();
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the next expansion opens the file.
    std::ofstream(path, std::ios::trunc) << "scribbled over by something else entirely, not a database";
    EXPECT_EQ(expand(categories), false);
    // The rows loaded before the damage are not kept as a fallback.
    EXPECT_FALSE(categories.TableCache().has_value());
    EXPECT_FALSE(fs::exists(path)) << "the next start downloads the table again";
    EXPECT_TRUE(fs::exists(path + ".corrupt"));
    EXPECT_GE(log.Count("Brevant.Data.TypeMap.MasterData.CardCategoryMstTable:"), 2u);
}

TEST_F(MasterDataTableTest, ATableGoneBeforeItsReadEndsCallsNothingBack) {
    storeCategories();
    // Declared outside the block so that it outlives the table, and a callback that did run would
    // still write to a live variable.
    bool called = false;
    {
        CardCategoryMstTable shortLived;
        shortLived.Expand([&](bool) { called = true; });
    }
    ASSERT_TRUE(Drain());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace MasterDataTableTests
