/*
 * Checks a single boost item and then the list of chosen boosts against master tables held in
 * memory. The fixture fills the effect and item tables and gives the player one ticket, and each
 * test builds its items straight from a row, so kind, price, payment and description come from
 * that row plus the tables, the tutorial state and the puzzle options. The last test carries
 * chosen items through the selection and on into the request that starts a game, where they are
 * split by payment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/pregame/shared/PuzzleItemList.h"
#include "services/game/GameStartRequest.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace {
namespace PuzzleItemTests {

using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::PuzzleItemList;
using Brevant::App::PreGame::SelectablePuzzleItems;
using Brevant::Core::Manager::DataManager;
using namespace Brevant::Data::TypeMap::MasterData;
using EPuzzleItem = PuzzleItem::EPuzzleItem;
using ConsumeType = PuzzleItem::ConsumeType;
using GameMode = Brevant::Define::GameDefine::GameMode;

// Items 21 to 26 with the effect rows of the same number less 20 (so 26 has the unknown effect 6); item
// 21 is held as one ticket.
class PuzzleItemTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<ItemEffectMst> effects;
        for (std::int32_t kind = 1; kind <= 6; ++kind) {
            ItemEffectMst effect;
            effect.ItemEffectMstId = kind;
            effect.itemMstId = 20 + kind;
            // Only kind 5 carries its number in the effect row; the description test reads it back
            // as x25. The other kinds have an empty parameter object.
            effect.itemEffect = kind == 5 ? R"({"AddMacaronPercent":25})" : "{}";
            effects.push_back(effect);
        }
        Fill(ItemMasterTables::Current().itemEffects, effects);
        // The stock keeps only items the item table knows.
        ItemMst held;
        held.itemMstId = 21;
        Fill(ItemMasterTables::Current().items, std::vector<ItemMst>{held});
        Brevant::Data::Record::Home::UserItemRecord ticket;
        ticket.itemId = 21;
        ticket.itemNum = 1;
        // This has to follow the filling of the item table above, or the ticket for item 21 would
        // not be kept.
        data().User().UserItems->Register({ticket}, nullptr, nullptr);
    }

    static DataManager& data() { return DataManager::Instance(); }

    // The row is handed over directly and not looked up, so ids 22 to 27 work although the item
    // table holds only item 21. Gold 300 and jewel 5 are the prices the payment test expects.
    static std::shared_ptr<PuzzleItem> item(std::int32_t id, std::string comment = "") {
        ItemMst row;
        row.itemMstId = id;
        row.itemName = "item " + std::to_string(id);
        row.itemComment = std::move(comment);
        row.gold = 300;
        row.jewel = 5;
        return std::make_shared<PuzzleItem>(row);
    }
};

TEST_F(PuzzleItemTest, BeforeTheTutorialStageIsClearedItemsAreFreeAndPaidWithGold) {
    const auto held = item(21);
    EXPECT_EQ(held->TicketCount(), 1);
    // The same item object is used on both passes, so the gold price and the preferred payment
    // must follow the tutorial flag at the time of the call. The jewel price stays 5 on both.
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        data().Tutorial().IsTutorialStageEnd = cleared;
        EXPECT_EQ(held->PriceGold(), cleared ? 300 : 0);
        EXPECT_EQ(held->PriceJewel(), 5);
        EXPECT_EQ(held->ConsumeTypePreferentially(), cleared ? ConsumeType::Ticket : ConsumeType::Gold);
        EXPECT_EQ(item(22)->ConsumeTypePreferentially(), ConsumeType::Gold) << "no ticket held";
    }
}

TEST_F(PuzzleItemTest, EachEffectKindFillsItsDescriptionFromTheLiveOptions) {
    auto& options = Brevant::Scenes::Puzzle::PuzzleOptions::Current();
    options.SetPuzzleItemTimePlusSeconds(8);
    options.SetPuzzleItemScoreUpRate(15);
    options.SetEnableBombCreateNum(11);
    struct Case {
        std::int32_t id;
        EPuzzleItem kind;
        const char* comment;
        const char* description;
    };
    // Each template shows which values fill it. Item 21 puts the 8 seconds set above into "+{0}s",
    // and item 23 takes two values, the 11 set above and a 10 that this test does not set. Item 26
    // has an effect row of an unknown kind and item 27 has no row at all; both give the invalid
    // kind and an empty description, although their template has a placeholder.
    for (const Case& effect :
         {Case{21, EPuzzleItem::eTimePlus, "+{0}s", "+8s"}, Case{22, EPuzzleItem::eScoreUp, "+{0}%", "+15%"},
          Case{23, EPuzzleItem::eBombUp, "{0} ({1})", "11 (10)"},
          Case{24, EPuzzleItem::eDecreaseType, "{0} to {1}", "6 to 5"},
          Case{25, EPuzzleItem::eBigMacaronUp, "x{0}", "x25"}, Case{26, EPuzzleItem::eInvalid, "{0}", ""},
          Case{27, EPuzzleItem::eInvalid, "{0}", ""}}) {
        SCOPED_TRACE(effect.id);
        const auto boost = item(effect.id, effect.comment);
        EXPECT_EQ(boost->EffectType(), effect.kind);
        EXPECT_EQ(boost->Description(), effect.description);
    }
    options.SetPuzzleItemTimePlusSeconds(3);
    EXPECT_EQ(item(21, "+{0}s")->Description(), "+3s") << "the options as they stand now";
}

TEST_F(PuzzleItemTest, TheBigMacaronBoostIsUsableOnlyInTheMacaronModes) {
    const auto macaron = item(25);
    const auto time = item(21);
    for (const GameMode mode : {GameMode::Mission, GameMode::ScoreAttack, GameMode::Tower, GameMode::Macaron,
                                GameMode::MacaronBonusStage}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(macaron->CheckUseItem(mode),
                  mode == GameMode::Macaron || mode == GameMode::MacaronBonusStage);
        EXPECT_TRUE(time->CheckUseItem(mode));
    }
}

TEST_F(PuzzleItemTest, TheChosenListFindsItemsByKindIdAndNameAndTheStartSortsThemByPayment) {
    const std::vector<std::pair<std::int32_t, ConsumeType>> chosen{
        {21, ConsumeType::Ticket}, {23, ConsumeType::Gold}, {25, ConsumeType::Jewel}};
    std::vector<ItemMst> rows;
    for (const auto& [id, payment] : chosen) {
        rows.push_back(item(id)->masterData);
    }
    SelectablePuzzleItems selectable(rows);
    // Index i stands for the same item in both lists, so the selectable items must keep the order
    // of the rows they were built from.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        selectable.HasItems()[i]->SetSelectTypePreferentially(chosen[i].second);
        selectable.SetUseItemFlag(*selectable.HasItems()[i], true);
    }
    const PuzzleItemList list = selectable.GetSelection();
    EXPECT_TRUE(list.Contains(EPuzzleItem::eBombUp));
    EXPECT_FALSE(list.Contains(EPuzzleItem::eScoreUp));
    // Asserted, not just expected, because the next line dereferences the result.
    ASSERT_TRUE(list.GetPuzzItem(EPuzzleItem::eBigMacaronUp));
    EXPECT_EQ(list.GetPuzzItem(EPuzzleItem::eBigMacaronUp)->Id(), 25);
    EXPECT_TRUE(list.Contains(23));
    EXPECT_FALSE(list.Contains(22));
    EXPECT_TRUE(list.Contains(std::string("item 21")));
    // The name lookup is case sensitive: "item 21" is found and "Item 21" is not.
    EXPECT_FALSE(list.Contains(std::string("Item 21")));

    // Building the request sorts the three chosen items by the payment set on each: 23 under gold,
    // 21 under ticket and 25 under jewel.
    const Brevant::Data::TypeMap::Game::ItemList sent(selectable);
    EXPECT_EQ(sent.gold, std::vector<std::int32_t>{23});
    EXPECT_EQ(sent.ticket, std::vector<std::int32_t>{21});
    EXPECT_EQ(sent.jewel, std::vector<std::int32_t>{25});
}

}  // namespace PuzzleItemTests
}  // namespace
