/*
 * Runs the player's item stock against a small item master and compares its rows, in stock order,
 * after each way of changing them. Register takes over the counts it is given, ReceivedPresent and
 * AddItem raise counts or append rows, and SubItem, SubtractItemCount and the ticket methods lower
 * them. Counts stay between 0 and the largest 32-bit value. The master decides which registered
 * items are accepted and which category an added item gets, so it is filled before a test touches
 * the stock.
 */
#include "player/UserItemContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace UserItemContainerTests {

using Brevant::App::ClientData::UserItemContainer;
using Brevant::Data::Record::Present::PresentReceiveDataRecord;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Record = UserItemContainer::Record;

Record row(std::int32_t id, std::int32_t category, std::int32_t count) {
    Record record;
    record.itemId = id;
    record.itemCategory = category;
    record.itemNum = count;
    return record;
}

// The rows as "id:category:count" texts, in stock order.
std::vector<std::string> shown(const UserItemContainer& stock) {
    std::vector<std::string> texts;
    for (const Record& r : stock.Item()) {
        texts.push_back(std::to_string(r.itemId) + ":" + std::to_string(r.itemCategory) + ":" +
                        std::to_string(r.itemNum));
    }
    return texts;
}

// Gives each test an empty stock and a master in which categories 7 and 5 have two items each, so
// that the ticket tests can choose between rows.
class UserItemContainerTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<ItemMst> items;
        for (const auto& [id, category] :
             std::vector<std::pair<int, int>>{{3, 3}, {7, 7}, {8, 7}, {11, 11}, {5, 5}, {6, 5}}) {
            ItemMst item;
            item.itemMstId = id;
            item.itemCategory = category;
            items.push_back(item);
        }
        Fill(ItemMasterTables::Current().items, items);
        stock.Init();
    }

    UserItemContainer stock;
};

TEST_F(UserItemContainerTest, RegisteringMergesKnownItemsInPlaceAndAnEmptyListZeroesTheCounts) {
    bool succeeded = false;
    EXPECT_TRUE(stock.Register(
        {row(3, 3, 1), row(7, 7, 5)}, [&] { succeeded = true; }, nullptr));
    EXPECT_TRUE(succeeded);
    // Item 99 carries category 3, which the master does know: an item is accepted by its id, not
    // by its category. Item 3 is not in this list and keeps its count.
    stock.Register({row(7, 7, 2), row(99, 3, 4)}, nullptr, nullptr);
    EXPECT_EQ(shown(stock), (std::vector<std::string>{"3:3:1", "7:7:2"}))
        << "replaced in place; the item the master lacks is left out";

    // An empty list is not a list without changes: the rows stay, but their counts go to 0.
    EXPECT_TRUE(stock.Register(UserItemContainer::Rows{}, nullptr, nullptr));
    EXPECT_EQ(shown(stock), (std::vector<std::string>{"3:3:0", "7:7:0"}));
    EXPECT_FALSE(std::filesystem::exists(Brevant::Core::Manager::LocalDBManager::localCachePath<Record>()))
        << "the stock never reaches the device";
}

TEST_F(UserItemContainerTest, ReceivedPresentsBecomeStockExceptWhatTheAccountHoldsElsewhere) {
    std::vector<PresentReceiveDataRecord> presents;
    // Each present brings two pieces. Those of categories 11 and 7 become rows, in the order they
    // arrive; the other eight categories here leave no row.
    for (const auto& [id, category] : std::vector<std::pair<int, int>>{{11, 11},
                                                                       {60, 6},
                                                                       {1, 1},
                                                                       {2, 2},
                                                                       {0, 0},
                                                                       {101, 101},
                                                                       {102, 102},
                                                                       {213, 213},
                                                                       {214, 214},
                                                                       {7, 7}}) {
        PresentReceiveDataRecord present;
        present.itemId = id;
        present.itemCategory = category;
        present.itemNum = 2;
        presents.push_back(present);
    }
    stock.ReceivedPresent(presents);
    EXPECT_EQ(shown(stock), (std::vector<std::string>{"11:11:2", "7:7:2"}));
}

TEST_F(UserItemContainerTest, AddedCountsStopAtTheLargest32BitCountAndUnknownItemsAreKept) {
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    stock.Register({row(3, 3, largest - 10)}, nullptr, nullptr);
    // Only 10 below the limit, so adding 5000 must stop at the limit instead of wrapping to a
    // negative count.
    stock.AddItem(3, 5000);
    stock.AddItem(8, 4);
    // The amount is wider than the count it is added to. The low 32 bits of 2^40 are all 0, so
    // narrowing it before the limit is applied would leave the count at 4.
    stock.AddItem(8, std::uint64_t{1} << 40);
    // Unlike Register, AddItem keeps an item the master does not know, with category 0.
    stock.AddItem(500, 1);
    EXPECT_EQ(shown(stock), (std::vector<std::string>{"3:3:" + std::to_string(largest),
                                                      "8:7:" + std::to_string(largest), "500:0:1"}))
        << "a new row takes its category from the item master, an unknown item gets None";
}

TEST_F(UserItemContainerTest, TakingItemsNeverGoesBelowZero) {
    stock.Register({row(3, 3, 1), row(7, 7, 2), row(11, 11, 1)}, nullptr, nullptr);
    // One piece is taken for each id in the list, so a repeated id takes again: item 3 goes from 1
    // to 0 and stays there, item 42 is not held and is passed over, and item 7 goes from 2 to 1.
    stock.SubItem({3, 3, 42, 7});
    EXPECT_EQ(shown(stock), (std::vector<std::string>{"3:3:0", "7:7:1", "11:11:1"}));

    stock.Register({row(7, 7, 2)}, nullptr, nullptr);
    // The result is the count left after taking. A result of 0 therefore does not tell success
    // from refusal: it comes back when everything was taken, when too few were held and when the
    // item is not held. The row itself has to be read to tell these apart.
    EXPECT_EQ(stock.SubtractItemCount(7, 2), 0);
    EXPECT_EQ(stock.GetByItemId(7)->itemNum, 0) << "all of it taken";
    EXPECT_EQ(stock.SubtractItemCount(11, 2), 0);
    EXPECT_EQ(stock.GetByItemId(11)->itemNum, 1) << "too few: nothing taken";
    EXPECT_EQ(stock.SubtractItemCount(42, 1), 0);
    stock.Register({row(7, 7, 3)}, nullptr, nullptr);
    EXPECT_EQ(stock.SubtractItemCount(7, 1), 2);
    EXPECT_FALSE(stock.GetByItemId(42));
}

TEST_F(UserItemContainerTest, TicketsAreTakenFromTheFirstRowOfTheirCategoryThatCanPay) {
    // The stock order matters here: item 7 stands before item 8 in category 7, and item 5 before
    // the later item 6 in category 5.
    stock.Register({row(7, 7, 0), row(8, 7, 3), row(5, 5, 1), row(3, 3, 9)}, nullptr, nullptr);
    EXPECT_EQ(stock.GetEncoreTicketNum(), 3);
    stock.DecrementEncoreTicket();
    EXPECT_EQ(stock.GetByItemId(8)->itemNum, 2) << "the empty first row does not hide the second";
    EXPECT_EQ(stock.GetByItemId(7)->itemNum, 0);

    stock.Register({row(6, 5, 4)}, nullptr, nullptr);
    // The price is paid by one row in full and never split: item 5 holds 1 and is skipped, item 6
    // goes from 4 to 1. The total read below is the sum over the category, 1 + 1.
    stock.DecrementLevelTicket(3);
    EXPECT_EQ(stock.GetByItemId(5)->itemNum, 1) << "one ticket cannot pay three";
    EXPECT_EQ(stock.GetByItemId(6)->itemNum, 1);
    EXPECT_EQ(stock.GetLevelTicketNum(), 2);
    stock.DecrementSkillTicket();
    EXPECT_EQ(stock.GetSkillTicketNum(), 0) << "no row of that category: nothing happens";

    EXPECT_EQ(stock.findByCategory(7).size(), 2u);
    // With two arguments the first is the item id and the second the category, and a row must
    // match both.
    ASSERT_EQ(stock.findByCategory(8, 7).size(), 1u);
    EXPECT_TRUE(stock.findByCategory(8, 5).empty());
}

}  // namespace UserItemContainerTests
}  // namespace
