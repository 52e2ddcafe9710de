/*
 * Follows a card evolution through its three stages without a screen: choosing base and material,
 * previewing the result, and applying the server's answer. The fixture's rows make card 41 evolve
 * into 42 and keep 31 as an unrelated card. CardEvolutionSelection works on the cards passed to
 * SetCards, while onConnectionSuccess edits the player's shared list, which owned() and idsOf read
 * back. A separate table test covers how two status texts are compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CardGrowthFixture.h"
#include "scenes/cards/evolution/CardEvolutionPreview.h"
#include "scenes/cards/evolution/CardEvolutionSelection.h"

namespace CardTests {
namespace {

using Brevant::Scenes::Cards::CardEvolutionPreview;
using Brevant::Scenes::Cards::CardEvolutionSelection;
using EvolutionTap = CardEvolutionSelection::Tap;

class CardEvolutionTest : public CardGrowthFixture {
protected:
    CardEvolutionSelection selection;

    std::vector<std::int32_t> listed() const {
        std::vector<std::int32_t> ids;
        for (const auto& e : selection.Entries()) {
            ids.push_back(e.card->userCardId);
        }
        return ids;
    }
    const CardEvolutionSelection::Entry& entry(std::int32_t userCardId) const {
        for (const auto& e : selection.Entries()) {
            if (e.card->userCardId == userCardId) {
                return e;
            }
        }
        // ADD_FAILURE records the failure but lets the test go on, so a reference that stays valid
        // after the return is needed; hence a static empty entry.
        static const CardEvolutionSelection::Entry none;
        ADD_FAILURE() << "no entry " << userCardId;
        return none;
    }
};

TEST_F(CardEvolutionTest, TopRarityIsGreyAndTheMaterialListHoldsOnlyCopiesOutsideTheTeams) {
    own(1, 41);  // in a team
    own(2, 41);
    own(3, 41);  // in a team
    own(4, 42);  // top rarity
    own(5, 31);  // another card, alone
    // The second argument holds the ids of the cards that are in a team.
    selection.SetCards(owned(), {1, 3});
    EXPECT_FALSE(entry(4).isCanSelect);
    EXPECT_TRUE(entry(1).isCanSelect && entry(1).isTeam) << "a team card may be the base";

    EXPECT_EQ(selection.OnClickCardList(4), std::nullopt);
    // Choosing a base narrows the list to the base and the other copies of its card, so 4 and 5
    // drop out.
    ASSERT_EQ(selection.OnClickCardList(1), EvolutionTap::BaseChosen);
    EXPECT_EQ(listed(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(entry(3).isCanSelect) << "a copy in a team is never given up";
    EXPECT_EQ(selection.OnClickCardList(3), std::nullopt);
    EXPECT_FALSE(selection.CanEvolve());
    ASSERT_EQ(selection.OnClickCardList(2), EvolutionTap::MaterialChosen);
    EXPECT_TRUE(selection.CanEvolve());
    EXPECT_TRUE(entry(2).isSelectMaterial);
    // Tapping the base again undoes the whole choice: the material falls back to -1 and all five
    // cards are listed again.
    EXPECT_EQ(selection.OnClickCardList(1), EvolutionTap::BaseReleased);
    EXPECT_EQ(selection.SelectMaterialId(), -1) << "releasing the base releases both";
    EXPECT_EQ(listed().size(), 5u);

    // A new SetCards starts over with nothing chosen, this time with no card in a team.
    selection.SetCards(owned(), {});
    ASSERT_EQ(selection.OnClickCardList(5), EvolutionTap::BaseChosen);
    EXPECT_EQ(listed(), (std::vector<std::int32_t>{5})) << "no copy: no material, no Evolve";
    EXPECT_FALSE(selection.CanEvolve());
}

TEST_F(CardEvolutionTest, ThePreviewTakesTheNextRarityRowsScoreAndSkills) {
    const auto base = own(1, 41, 3);
    const auto preview = CardEvolutionPreview::getAfterData(*base);
    ASSERT_TRUE(preview);
    // Row 42 has score 1234, and the growth at level 3 is 1500 per 1000, so 1234 * 1500 / 1000 =
    // 1851. The skill comes from row 42 as well, while the card keeps its own id.
    EXPECT_EQ(preview->score, 1851) << "1234 at 1500";
    ASSERT_TRUE(preview->cardPassiveSkillMst);
    EXPECT_EQ(preview->cardPassiveSkillMst->explanation, "evolved");
    EXPECT_EQ(preview->userCardId, 1);

    // Card 42 is already the top of its base. Its score stays 1234 although it is at level 3 too,
    // so no growth is applied on this path.
    const auto top = own(2, 42, 3);
    EXPECT_EQ(CardEvolutionPreview::getAfterData(*top)->score, 1234) << "no row above: the row's own score";
}

TEST(CardEvolutionHighlightTest, OnlyDigitsCount) {
    struct Case {
        const char *before, *after;
        bool isUp, expect;
    };
    // The digits are joined and compared as whole numbers: "1.5" becomes 15 and equals "15". A
    // text without digits counts as lower than 1, and with isUp false a smaller number is the
    // better one. The 20 and 21 digit values are too big for 64 bits, and leading zeros make no
    // difference.
    for (const Case& c : std::vector<Case>{{"1.5", "15", true, false},
                                           {"15", "1.5", false, false},
                                           {"---", "1", true, true},
                                           {"10秒", "9秒", false, true},
                                           {"9", "10", true, true},
                                           {"99999999999999999999", "100000000000000000000", true, true},
                                           {"007", "7", true, false}}) {
        EXPECT_EQ(CardEvolutionPreview::IsStatusUp(c.before, c.after, c.isUp), c.expect) << c.before << " → " << c.after;
    }
}

TEST_F(CardEvolutionTest, TheAnswerBuildsTheNewRecordFromItsRowAndAMissingOneChangesNothing) {
    own(1, 41, 20, 50);
    own(2, 41);
    own(3, 31);
    Brevant::Data::TypeMap::CardEvolution::CardEvolutionDataRes res;
    int notices = 0;
    // The answer has no evolved record yet, so the result is null, the callback runs and both
    // cards stay.
    EXPECT_EQ(Brevant::Scenes::Cards::onConnectionSuccess(1, 2, res, [&notices] { ++notices; }), nullptr);
    EXPECT_EQ(notices, 1) << "no evolved: the logout notice";
    EXPECT_EQ(idsOf(owned()), (std::vector<std::int32_t>{1, 2, 3}));
    res.evolve.evolved.emplace();
    // No card row 99 exists in the fixture, so this answer fails in the same way although the
    // record is present.
    res.evolve.evolved->cardMstId = 99;
    EXPECT_EQ(Brevant::Scenes::Cards::onConnectionSuccess(1, 2, res, [&notices] { ++notices; }), nullptr);
    EXPECT_EQ(notices, 2) << "a card row the master lacks";
    EXPECT_EQ(idsOf(owned()), (std::vector<std::int32_t>{1, 2, 3}));

    auto& evolved = *res.evolve.evolved;
    evolved.cardMstId = 42;
    evolved.afterRarity = 2;
    evolved.afterScore = 1851;
    evolved.level = 2;
    evolved.experience = 50;
    evolved.passiveSkillLevel = 2;
    const auto after = Brevant::Scenes::Cards::onConnectionSuccess(1, 2, res);
    ASSERT_TRUE(after);
    // Base and material both leave the list, and the new card goes to the end under the base's id
    // 1.
    EXPECT_EQ(idsOf(owned()), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(after->cardMstId, 42);
    EXPECT_EQ(after->rare, 2);
    // The level cap comes from rarity 2, whose row allows 3 levels; the old card's level 20 is
    // replaced by the answer's 2.
    EXPECT_EQ(after->levelMax, 3);
    EXPECT_EQ(after->score, 1851);
    ASSERT_TRUE(after->cardPassiveSkillMst) << "the new row's skills";
    EXPECT_FLOAT_EQ(after->expProgress, 0.25f) << "50 of level 3's 200, by the record's own rule";
}

}  // namespace
}  // namespace CardTests
