/*
 * Checks which boost rows end up in the offer, how flags on the offered items make up a selection,
 * and what that selection costs in gold, jewels and tickets. The parameterised cases fill the item
 * table and default-construct the collection, while the others hand rows straight to the
 * constructor. Tickets and the tutorial state come from the DataManager singleton, so the fixture
 * and the tests set them before the items are made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace {
namespace SelectablePuzzleItemsTests {

using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::SelectablePuzzleItems;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using ConsumeType = PuzzleItem::ConsumeType;

using PreGameTests::BoostCategory;
using PreGameTests::BoostRow;

class SelectablePuzzleItemsTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        data().Tutorial().IsTutorialStageEnd = true;
    }
    static DataManager& data() { return DataManager::Instance(); }

    // Keeps the order of HasItems(), so comparing the result checks the order of the offer as well
    // as its members.
    static std::vector<std::int32_t> offeredIds(const SelectablePuzzleItems& items) {
        std::vector<std::int32_t> ids;
        for (const auto& item : items.HasItems()) {
            ids.push_back(item->Id());
        }
        return ids;
    }
};

struct OfferCase {
    const char* name;
    std::vector<std::int32_t> boostIds;
    std::vector<std::int32_t> offered;
};

class SelectablePuzzleItemsOfferTest : public SelectablePuzzleItemsTest,
                                       public testing::WithParamInterface<OfferCase> {};

// The store keeps a table's rows by key, whatever order they came in.
TEST_P(SelectablePuzzleItemsOfferTest, TheOfferIsTheFirstFiveBoostRowsInTableOrder) {
    // Rows of other categories among them are never offered.
    std::vector<ItemMst> rows{BoostRow(1, 0, 0, 1), BoostRow(6, 0, 0, 6)};
    for (const std::int32_t id : GetParam().boostIds) {
        // Id 2 gets category 2 instead of the boost category, so it is filtered out wherever it
        // appears: {31, 33, 2, 32} gives the offer 31, 32, 33.
        rows.push_back(BoostRow(id, 100, 5, id == 2 ? 2 : BoostCategory));
    }
    Fill(ItemMasterTables::Current().items, rows);
    // The default constructor takes its rows from the item table, so Fill has to come first. In
    // the "seven" case ids 16 and 17 fall past the limit of five.
    const SelectablePuzzleItems items;
    EXPECT_EQ(offeredIds(items), GetParam().offered);
    EXPECT_FALSE(items.IsSelectedItems());
    EXPECT_TRUE(items.GetSelection().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SelectablePuzzleItemsOfferTest,
    testing::Values(OfferCase{"seven", {17, 11, 15, 12, 16, 13, 14}, {11, 12, 13, 14, 15}},
                    OfferCase{"three", {31, 33, 2, 32}, {31, 32, 33}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectablePuzzleItemsTest, FlagsChangeOnlyForOfferedIds) {
    SelectablePuzzleItems items({BoostRow(21, 100, 5), BoostRow(22, 50, 3)});
    // Id 99 is not among the offered rows, so setting or switching it must leave the selection
    // empty, and asking for it answers false.
    const PuzzleItem stranger(BoostRow(99, 10, 1));
    items.SetUseItemFlag(stranger, true);
    items.SwitchUseItem(stranger);
    EXPECT_FALSE(items.Item(99));
    EXPECT_FALSE(items.IsSelectedItems());

    items.SwitchUseItem(*items.HasItems()[1]);
    EXPECT_TRUE(items.Item(22));
    EXPECT_EQ(items.GetSelection().size(), 1u);
    items.SwitchUseItem(*items.HasItems()[1]);
    EXPECT_FALSE(items.IsSelectedItems());
}

// Gold pays for what is neither ticket- nor jewel-paid, jewels for what is jewel-paid; a held ticket
// pays first and stays out of both totals.
TEST_F(SelectablePuzzleItemsTest, TotalsFollowEachItemsPaymentAndTicketsStayOutOfThem) {
    data().User().UserItems->AddItem(23, 2);
    SelectablePuzzleItems items({BoostRow(21, 100, 5), BoostRow(22, 50, 3), BoostRow(23, 70, 4)});
    const auto& offer = items.HasItems();
    EXPECT_EQ(offer[2]->TicketCount(), 2);
    EXPECT_EQ(offer[2]->ConsumeTypePreferentially(), ConsumeType::Ticket);

    // The simulated price is the total as it would be after switching the given item. Nothing is
    // selected yet, so this is 0 + 100.
    EXPECT_EQ(items.SimulatePriceGold(*offer[0]), 100) << "switching it on";
    EXPECT_EQ(items.SimulatePriceGold(*offer[2]), 0) << "a ticket costs no gold";
    for (const auto& item : offer) {
        items.SetUseItemFlag(*item, true);
    }
    // With all three selected, 21 adds 100 gold, 22 now adds 3 jewels instead of its 50 gold, and
    // 23 uses a ticket.
    offer[1]->SetSelectTypePreferentially(ConsumeType::Jewel);
    EXPECT_EQ(items.CalculatePriceGold(), 100);
    EXPECT_EQ(items.CalculatePriceJewel(), 3);
    EXPECT_EQ(items.GetTicketIds(), std::vector<std::int32_t>{23});
    // The items are selected now, so simulating takes them out: 100 - 100 gold, then 3 - 3 jewels.
    // Taking out the ticket item leaves the 100 gold as it was.
    EXPECT_EQ(items.SimulatePriceGold(*offer[0]), 0) << "switching it off";
    EXPECT_EQ(items.SimulatePriceJewel(*offer[1]), 0);
    EXPECT_EQ(items.SimulatePriceGold(*offer[2]), 100);

    // The id is listed twice to take away both tickets.
    data().User().UserItems->SubItem({23, 23});
    items.UpdateUseUsableItem();
    EXPECT_EQ(offer[2]->TicketCount(), 0);
    EXPECT_TRUE(items.GetTicketIds().empty());
    // 100 for item 21 plus 70 for item 23; item 22 stays on jewels and adds no gold.
    EXPECT_EQ(items.CalculatePriceGold(), 170) << "without its tickets it is paid with gold";
}

TEST_F(SelectablePuzzleItemsTest, TheTutorialGetsEveryItemButTheLastSelected) {
    SelectablePuzzleItems items({BoostRow(21, 100, 5), BoostRow(22, 50, 3), BoostRow(23, 70, 4)});
    items.UpdateToFreeForTutorial();
    EXPECT_TRUE(items.Item(21));
    EXPECT_TRUE(items.Item(22));
    EXPECT_FALSE(items.Item(23));
}

}  // namespace SelectablePuzzleItemsTests
}  // namespace
