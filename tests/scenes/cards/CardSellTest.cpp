/*
 * Tests choosing cards to sell and crediting the medals. SetCards supplies the visible cards and
 * the team's ids, OnClickCard toggles picks, and BuildConfirmData checks the balance against the
 * cap before ApplyCardSale removes the cards and adds the proceeds. The picks live apart from the
 * visible list, so changing the list does not lose them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "CardGrowthFixture.h"
#include "scenes/cards/sell/CardSellPicks.h"

namespace CardTests {
namespace {

using Brevant::Scenes::Cards::CardSellPicks;
using SellPick = CardSellPicks::Pick;

class CardSellTest : public CardGrowthFixture {
protected:
    CardSellPicks picks;

    // The pick number of each listed card in list order, 0 for one that is not picked.
    std::vector<std::int32_t> numbers() const {
        std::vector<std::int32_t> n;
        for (const auto& e : picks.Entries()) {
            n.push_back(e.SelectNo);
        }
        return n;
    }
};

TEST_F(CardSellTest, MedalsFollowTheRarityTable) {
    const std::vector<std::int32_t> expected{0, 1, 2, 5, 10, 30, 50, 100, 0};
    for (std::int32_t rarity = 0; rarity <= 8; ++rarity) {
        EXPECT_EQ(CardSellPicks::MedalOf(rarity), expected[static_cast<std::size_t>(rarity)]) << rarity;
    }
    own(1, 31);
    own(2, 33);
    own(3, 37);
    own(4, 38);
    own(5, 30);
    picks.SetCards(owned(), {});
    for (std::int32_t id = 1; id <= 5; ++id) {
        ASSERT_EQ(picks.OnClickCard(id), SellPick::Added);
    }
    // The last digit of the card id is its rarity here: 31, 33, 37, 38 and 30 bring 1 + 5 + 100 +
    // 0 + 0. Cards worth nothing can still be picked.
    EXPECT_EQ(picks.getSellMedalValue(), 106);
}

TEST_F(CardSellTest, PicksAreNumberedInOrderCappedAtTenAndKeptAcrossAFilter) {
    for (std::int32_t id = 1; id <= 12; ++id) {
        own(id, 31);
    }
    picks.SetCards(owned(), {12});
    EXPECT_EQ(picks.OnClickCard(12), SellPick::NotSelectable) << "a team card is never sold";
    EXPECT_TRUE(owned()[11]->IsDeckSet);
    for (std::int32_t id : {3, 1, 2}) {
        ASSERT_EQ(picks.OnClickCard(id), SellPick::Added);
    }
    // A second click takes a pick back: 3, 1, 2 becomes 3, 2. Card 1 goes to the end when picked
    // again below, which makes it number 3.
    EXPECT_EQ(picks.OnClickCard(1), SellPick::Removed);
    EXPECT_EQ(picks.TargetIds(), (std::vector<std::int32_t>{3, 2})) << "pick order";
    EXPECT_EQ(numbers()[1], 2) << "the third renumbered to 2";
    for (std::int32_t id : {1, 4, 5, 6, 7, 8, 9, 10}) {
        ASSERT_EQ(picks.OnClickCard(id), SellPick::Added);
    }
    EXPECT_EQ(picks.OnClickCard(11), SellPick::TooMany) << CardSellPicks::TooManyKey;
    EXPECT_EQ(picks.Picks().size(), 10u);

    // Only cards 1 and 11 stay visible. The value still counts the ten picks at 1 medal apiece,
    // and the refused card 11 has number 0.
    picks.SetCards({owned()[0], owned()[10]}, {});
    EXPECT_EQ(picks.Picks().size(), 10u) << "hidden picks stay picked";
    EXPECT_EQ(picks.getSellMedalValue(), 10);
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{3, 0}));
}

TEST_F(CardSellTest, TheCapIsTestedIn64BitsAndTheSaleAddsTheProceeds) {
    own(1, 36);  // 50 medals
    own(2, 31);  // 1
    own(3, 31);
    picks.SetCards(owned(), {});
    bool refused = false;
    // An empty choice and a passed cap both give no data; the refused flag tells them apart.
    EXPECT_FALSE(picks.BuildConfirmData(950, 1000, refused)) << "nothing picked";
    EXPECT_FALSE(refused);
    picks.OnClickCard(1);
    auto confirm = picks.BuildConfirmData(950, 1000, refused);
    ASSERT_TRUE(confirm) << "950 + 50 reaches the cap exactly";
    EXPECT_EQ(confirm->MedalAfter, 1000u);
    picks.OnClickCard(2);
    EXPECT_FALSE(picks.BuildConfirmData(950, 1000, refused));
    EXPECT_TRUE(refused) << "51 passes it: " << CardSellPicks::OverCapKey;
    const std::uint64_t above32 = (std::uint64_t{1} << 32) + 5;
    confirm = picks.BuildConfirmData(above32, INT64_MAX, refused);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->MedalBefore, above32) << "no 32-bit cut";
    EXPECT_EQ(confirm->MedalAfter, above32 + 51);
    // Here the balance alone is over the cap, before any proceeds are added.
    EXPECT_FALSE(picks.BuildConfirmData(above32, 1000, refused)) << "a balance past the cap refuses";

    auto& user = Brevant::Core::Manager::DataManager::Instance().User();
    user.Medal = above32;
    // The 7 differs from the 51 the picks are worth, which shows that the amount passed in is
    // credited and not a sum worked out anew. Cards 1 and 2 go, card 3 stays.
    Brevant::Scenes::Cards::ApplyCardSale(picks.TargetIds(), 7);
    EXPECT_EQ(user.Medal, above32 + 7) << "the old balance plus the proceeds";
    EXPECT_EQ(idsOf(owned()), (std::vector<std::int32_t>{3}));
}

}  // namespace
}  // namespace CardTests
