/*
 * Checks the rules by which the pre-game logic decides whether a play can start and whether an
 * item can be paid for, with the logic object built directly and no scene opened. The offered
 * items and their on/off flags sit in the logic, while hearts, gold and jewels are read from the
 * shared DataManager, so a test sets both sides before asking.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "player/DataManager.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "storage/master/MasterQueryFixture.h"

namespace {
namespace ScenePreGameLogicTests {

using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::ScenePreGameLogic;
using Brevant::App::PreGame::SelectablePuzzleItems;
using Brevant::Core::Manager::DataManager;
using Args = ScenePreGameLogic::Args;
using PreGameTests::BoostRow;
using State = ScenePreGameLogic::State;
using ConsumeType = PuzzleItem::ConsumeType;

// What the player holds and which items are on, by payment: gold item 21 (gold 300, jewel 30), jewel item
// 22 (gold 500, jewel 50), ticket item 23.
struct StateCase {
    const char* name;
    std::int32_t hearts;
    std::uint64_t gold;
    std::uint64_t jewels;
    std::vector<std::int32_t> selected;
    State expected;
};

class ScenePreGameLogicTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        data().Tutorial().IsTutorialStageEnd = true;
        data().User().UserItems->AddItem(23, 2);
        logic.SelectPuzzleItem =
            SelectablePuzzleItems({BoostRow(21, 300, 30), BoostRow(22, 500, 50), BoostRow(23, 400, 40)});
        // Item 22 is switched to jewels so that the three offered items cover the three payments:
        // gold, jewels and ticket.
        item(22).SetSelectTypePreferentially(ConsumeType::Jewel);
    }
    static DataManager& data() { return DataManager::Instance(); }
    // Looks up by item id, not by position, and throws for an id that isn't on offer, so a
    // mistyped id can't pass unnoticed.
    PuzzleItem& item(std::int32_t id) {
        for (const auto& offered : logic.SelectPuzzleItem.HasItems()) {
            if (offered->Id() == id) {
                return *offered;
            }
        }
        throw std::out_of_range("not offered");
    }
    // Paid jewels are set to 0, so the free ones are the whole jewel holding.
    void hold(std::int32_t hearts, std::uint64_t gold, std::uint64_t jewels) {
        data().User().UpdateStamina(hearts, 300);
        data().User().Gold = gold;
        data().User().SetJewelFree(jewels);
        data().User().SetJewel(0);
    }

    ScenePreGameLogic logic{Args::CreateUnitEdit()};
};

TEST_F(ScenePreGameLogicTest, CheckStateAsksForHeartsFirstThenWhatTheSelectionCosts) {
    // Prices met exactly are enough: with 21 and 22 on, 300 gold covers the first and 50 jewels
    // the second, while 49 jewels or 299 gold fall one short. Without a heart the selection
    // doesn't matter.
    for (const StateCase& state : {
             StateCase{"no heart, items over every price", 0, 0, 0, {21, 22}, State::LackOfStamina},
             StateCase{"no heart, nothing on", 0, 9999, 9999, {}, State::LackOfStamina},
             StateCase{"nothing on", 1, 0, 0, {}, State::ItemNone},
             StateCase{"tickets only, no jewels, no gold", 1, 0, 0, {23}, State::CanBuyItems},
             StateCase{
                 "jewel item over the gold, within the jewels", 1, 300, 50, {21, 22}, State::CanBuyItems},
             StateCase{"jewels short", 1, 9999, 49, {22}, State::LackOfCoins},
             StateCase{"gold-paid item over the gold", 1, 299, 9999, {21}, State::LackOfCoins},
         }) {
        SCOPED_TRACE(state.name);
        hold(state.hearts, state.gold, state.jewels);
        // The rows share one logic object, so flags left on by the previous row are cleared first.
        for (const auto& offered : logic.SelectPuzzleItem.HasItems()) {
            logic.SelectPuzzleItem.SetUseItemFlag(*offered, false);
        }
        for (const std::int32_t id : state.selected) {
            logic.SelectPuzzleItem.SetUseItemFlag(item(id), true);
        }
        EXPECT_EQ(logic.CheckState(), state.expected);
    }
}

TEST_F(ScenePreGameLogicTest, AnItemIsPurchasableByGoldOrByTicketOrJewelsAsTheToggledTotalsAllow) {
    // Gold equals item 21's price of 300, and 29 jewels are one below its 30.
    hold(1, 300, 29);
    EXPECT_TRUE(logic.isPurchasableItemsViaCoins(item(21)));
    EXPECT_FALSE(logic.isPurchasableItemsViaJewel(item(21)));
    EXPECT_TRUE(logic.isPurchasableItemsViaJewel(item(23))) << "a ticket is held";
    logic.SelectPuzzleItem.SetUseItemFlag(item(21), true);
    hold(1, 0, 29);
    EXPECT_TRUE(logic.isPurchasableItemsViaCoins(item(21))) << "switching it off costs nothing";
    EXPECT_FALSE(logic.isPurchasableItemsViaCoins(item(22)));
}

}  // namespace ScenePreGameLogicTests
}  // namespace
