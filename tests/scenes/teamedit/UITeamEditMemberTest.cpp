/*
 * Checks two static helpers of the team member view: ScoreFor, which turns a score and a bonus
 * percentage into the number to show, and CardsBySlot, which sorts a card list into three slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "player/cards/UserCard.h"
#include "scenes/teamedit/TeamEditFixture.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"

namespace {
namespace TeamEditMemberTests {

using Brevant::App::ClientData::UserCardList;
using Brevant::Scenes::TeamEdit::UITeamEditMember;

TEST(UITeamEditMemberTest, TheScoreShowsTheBonusOnlyFromOnePercent) {
    struct Case {
        int score;
        int bonus;
        bool bonusShown;
        int shown;
    };
    // The bonus is a percentage added to the score with the fraction dropped: 1234 at 10 is 1357.4
    // and shows 1357, 99 at 20 is 118.8 and shows 118.
    for (const Case& c : {Case{1234, 10, true, 1357}, Case{1234, 0, false, 1234}, Case{1234, 1, true, 1246},
                          Case{99, 20, true, 118}}) {
        const UITeamEditMember::Score score = UITeamEditMember::ScoreFor(c.score, c.bonus);
        EXPECT_EQ(score.bonusShown, c.bonusShown) << c.score << " at " << c.bonus;
        EXPECT_EQ(score.shown, c.shown) << c.score << " at " << c.bonus;
    }
}

// Cards of the account of TeamAccount.
class UITeamEditMemberCardsTest : public TeamEditTests::TeamEditFixture {};

TEST_F(UITeamEditMemberCardsTest, CardsFillTheSlotTheirSlotIdNamesAndOthersAreLeftOut) {
    auto card = [this](int slot) { return cardInSlot(SpareCard, slot); };
    // Slot ids count from 1 and the array from 0; the ids 0, 4 and -1 fall outside and are
    // dropped. The slots hold plain pointers to the cards in this list, so it must outlive them.
    const UserCardList cards{card(3), card(0), card(4), card(-1), card(1)};
    const UITeamEditMember::CardSlots slots = UITeamEditMember::CardsBySlot(cards);
    EXPECT_EQ(slots[0], cards[4].get());
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[2], cards[0].get()) << "slot id 3 is the third slot";

    for (const UITeamEditMember::CardSlots& none : {UITeamEditMember::CardsBySlot(std::nullopt),
                                                    UITeamEditMember::CardsBySlot(UserCardList{})}) {
        EXPECT_EQ(none, (UITeamEditMember::CardSlots{})) << "no cards: three empty slots";
    }
}

}  // namespace TeamEditMemberTests
}  // namespace
