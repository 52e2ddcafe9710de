#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "services/game/GameEndRequest.h"
#include "services/game/GameStartRequest.h"

namespace {
namespace GameRequestRecordsTests {

using namespace Brevant::Data::TypeMap::Game;

// A chosen boost item, as the pre-game's selection hands it out.
struct ChosenItem {
    std::int32_t id;
    std::int32_t payment;
    std::int32_t Id() const { return id; }
    // This number decides which list the item's id goes to: 0 is gold, 2 is jewel, and 1 or an
    // unknown number is ticket.
    std::int32_t SelectTypePreferentially() const { return payment; }
};
// Mirrors the shape that ItemList reads: a GetSelection() giving pointers to items.
struct Selection {
    std::vector<std::shared_ptr<ChosenItem>> chosen;
    const std::vector<std::shared_ptr<ChosenItem>>& GetSelection() const { return chosen; }
};

TEST(GameRequestRecordsTest, TheSelectionIsSortedByPaymentInItsOrderAndAnUnknownPaymentIsATicket) {
    Selection selection;
    // Two gold items with others between them show that order is kept within a list: 21 and 24
    // stay in sequence. Payment 7 matches no kind, so 25 lands behind 23 among the tickets.
    for (const auto& [id, payment] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{21, 0}, {22, 2}, {23, 1}, {24, 0}, {25, 7}}) {
        selection.chosen.push_back(std::make_shared<ChosenItem>(ChosenItem{id, payment}));
    }
    const ItemList items(selection);
    EXPECT_EQ(items.gold, (std::vector<std::int32_t>{21, 24}));
    EXPECT_EQ(items.jewel, (std::vector<std::int32_t>{22}));
    EXPECT_EQ(items.ticket, (std::vector<std::int32_t>{23, 25}));

    const ItemList none{Selection{}};
    EXPECT_TRUE(none.gold.empty() && none.jewel.empty() && none.ticket.empty());
}

// A chosen helper, as the helper list hands it out.
struct ChosenHelper {
    std::int64_t UserId() const { return 88; }
    std::int32_t MemberId() const { return 1002; }
    bool IsFollow() const { return follows; }
    std::int32_t Reward() const { return 200; }
    // The one thing that varies between helpers here; ChosenHelper{true} sets it directly because
    // the type is an aggregate.
    bool follows;
};

TEST(GameRequestRecordsTest, TheHelperDataCopiesTheChosenHelperWithItsFollowAsANumber) {
    const HelperData followed(ChosenHelper{true});
    EXPECT_EQ(followed.userId, 88);
    EXPECT_EQ(followed.memberId, 1002);
    EXPECT_EQ(followed.follow, 1);
    EXPECT_EQ(followed.getReward, 200);
    EXPECT_EQ(HelperData(ChosenHelper{false}).follow, 0);
}

TEST(GameRequestRecordsTest, CountersBecomeListsInTheirOrderAndNoTreasureBecomesNoList) {
    const auto chains = ChainCount::FromDictionary({{5, 1}, {2, 7}});
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].chain, 5) << "the table's order, not the lengths'";
    EXPECT_EQ(chains[0].count, 1);
    EXPECT_EQ(chains[1].chain, 2);
    EXPECT_EQ(chains[1].count, 7);
    EXPECT_TRUE(ChainCount::FromDictionary({}).empty());

    // An empty treasure table gives no list at all, whereas an empty chain table above gives an
    // empty list. Code that reads the treasures has to test for a value first.
    EXPECT_FALSE(GameEndRequest::Treasures({}).has_value());
    const auto treasures = GameEndRequest::Treasures({{9, 3}});
    ASSERT_TRUE(treasures && treasures->size() == 1u);
    EXPECT_EQ(treasures->at(0).treasureId, 9);
    EXPECT_EQ(treasures->at(0).treasureNum, 3);
}

// A card placed in a team.
struct TeamCard {
    std::int32_t slotId;
    std::int32_t userCardId;
};

TEST(GameRequestRecordsTest, ACardLogNamesItsPositionSlotCardAndWhetherItsSkillFired) {
    // Support2 is sent as position 3. The last argument says whether the skill fired and is sent
    // as comp, 1 for true and 0 for false.
    const auto fired = CardLogData::FromUserCard(CardLogData::Position::Support2, TeamCard{3, 501}, true);
    EXPECT_EQ(fired.pos, 3);
    EXPECT_EQ(fired.slot, 3);
    EXPECT_EQ(fired.userCardId, 501);
    EXPECT_EQ(fired.comp, 1);
    EXPECT_EQ(CardLogData::FromUserCard(CardLogData::Position::Leader, TeamCard{1, 7}, false).comp, 0);
    // The text is compared exactly, including the blanks on both sides of the colon, and a count
    // of 0 is still written out.
    EXPECT_EQ(GameEndRequest::Event::MacaronText(0), "{\"macaron\" : 0}");
}

}  // namespace GameRequestRecordsTests
}  // namespace
