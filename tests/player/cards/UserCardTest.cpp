/*
 * Builds the player's own cards from server records plus the card master tables and checks
 * lookups, copies, progress and the bonus for a fitting character. Score, level and experience
 * come from the record; rarity, level cap, skills and fitting characters come from the master. The
 * constructor needs the card's master row and throws without it, whereas a missing rarity, skill
 * or experience row is tolerated. The master tables must therefore be filled before a card is
 * made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Member.h"
#include "player/cards/MissingCardMasterError.h"
#include "player/cards/UserCard.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace UserCardTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;

UserCard::Record record(std::int32_t userCardId, std::int64_t cardMstId, std::int32_t score,
                        std::int32_t level, std::int32_t experience) {
    UserCard::Record row;
    row.userCardId = userCardId;
    row.cardMstId = cardMstId;
    row.score = score;
    row.level = level;
    row.experience = experience;
    // Differs from every rarity used here, so a test can tell whether a skill was built from this
    // value or from the rarity.
    row.specialSkillLevel = 9;
    return row;
}

// Card 1 (rarity 3, cap 40) has special skill 7 and fits characters 11 and 12; card 2 (rarity 2, no
// rarity row) has no skills. The experience table holds levels 1 to 6; level 5 needs 600 to rise and
// the row of level 5, which level 4 reads, needs nothing.
class UserCardTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        CardMasterTables& tables = CardMasterTables::Current();
        CardMst first;
        first.cardMstId = 1;
        first.rarity = 3;
        first.cardPersonalId = 5;
        first.specialSkillMstId = 7;
        CardMst second;
        second.cardMstId = 2;
        second.rarity = 2;
        Fill(tables.cards, std::vector<CardMst>{first, second});
        CardRarityMst rarity;
        rarity.cardRarityMstId = 3;
        rarity.maxLevel = 40;
        Fill(tables.rarities, std::vector<CardRarityMst>{rarity});
        std::vector<CardExperienceMst> levels;
        for (std::int32_t level = 1; level <= 6; ++level) {
            CardExperienceMst row;
            row.level = level;
            // The 0 in row 5 and the end of the table after row 6 give the progress test its two
            // edge cases.
            row.experience = level == 5 ? 0 : level * 100;  // level 6 needs 600
            levels.push_back(row);
        }
        Fill(tables.experiences, levels);
        std::vector<CardPersonalMst> personals;
        for (std::int32_t id : {1, 2}) {
            CardPersonalMst row;
            row.cardPersonalMstId = id;
            row.cardPersonalId = 5;
            row.personalMstId = 10 + id;
            personals.push_back(row);
        }
        Fill(tables.personals, personals);
        CardSpecialSkillMst special;
        special.cardSpecialSkillMstId = 7;
        special.skillLevel = 3;  // a skill resolves its row by level: only level 3 has one
        special.effectData = "{}";
        Fill(tables.specialSkills, std::vector<CardSpecialSkillMst>{special});
    }
};

TEST_F(UserCardTest, ACardReadsItsRowsAndKeepsTheServerValues) {
    // The record's skill level of 9 is kept in its own field, while the skill is built at level 3,
    // the rarity.
    const UserCard card(record(30, 1, 1000, 5, 150));
    EXPECT_EQ(card.userCardId, 30);
    EXPECT_EQ(card.rare, 3);
    EXPECT_EQ(card.levelMax, 40);
    EXPECT_EQ(card.specialSkillLevel, 9);
    EXPECT_EQ(card.slotId, 0);
    EXPECT_TRUE(card.IsCanSelect);
    EXPECT_FALSE(card.IsDeckSet);
    EXPECT_EQ(card.cardPersonalList.size(), 2u);
    EXPECT_EQ(card.cardPassiveSkillMst, nullptr);
    ASSERT_TRUE(card.GetSpecialSkill().has_value());
    EXPECT_EQ(card.GetSpecialSkill()->CurrentLevel(), 3) << "built at the rarity, not the server's level";
    EXPECT_FALSE(UserCard(record(31, 2, 10, 1, 0)).GetSpecialSkill().has_value());
}

TEST_F(UserCardTest, AMissingMasterRowCannotBeBuilt) {
    // The id alone decides this: the rest of the record is valid, but no master row has the id 99.
    EXPECT_THROW(UserCard(record(30, 99, 1000, 1, 0)), MissingCardMasterError);
}

TEST_F(UserCardTest, ACopyLooksItsRowsUpAgainOutsideAnySlot) {
    // The four values set below differ from those of a fresh card, so each check on the copy shows
    // whether the value was carried over or set anew.
    UserCard original(record(30, 1, 1000, 5, 150));
    original.slotId = 2;
    original.IsDeckSet = true;
    original.IsCanSelect = false;
    original.rare = 4;
    const UserCard copy(original);
    EXPECT_EQ(copy.slotId, 0);
    EXPECT_TRUE(copy.IsCanSelect);
    EXPECT_FALSE(copy.IsDeckSet);
    EXPECT_EQ(copy.rare, 3) << "the rarity is the master row's";
    EXPECT_EQ(copy.experience, 150);
    // The copy has a master row object of its own, so the two pointers differ although both
    // describe card 1.
    EXPECT_NE(copy.cardMst, original.cardMst);
    // Both have the card id 30, but the original is in slot 2 and the copy in slot 0.
    EXPECT_FALSE(UserCard::isEqualUserCard(original, copy)) << "equal ids in other slots differ";
}

TEST_F(UserCardTest, ProgressTowardTheNextLevel) {
    struct Case {
        std::int64_t cardMstId;
        std::int32_t level, experience;
        float progress;
        const char* why;
    };
    // The need is read from the row at the list position equal to the level, counted from 0, which
    // is the row of the next level: at level 5 that is 150 / 600. The last case gives 50 / 200 and
    // shows that level 1 above a cap of 0 does not count as capped.
    const Case cases[] = {
        {1, 40, 123, 1.0f, "at the cap whatever the experience"},
        {1, 5, 150, 0.25f, "the row at position 5 is level 6's: 600"},
        {1, 4, 150, 0.0f, "the next row needs nothing"},
        {1, 6, 150, 0.0f, "no row past the table"},
        {2, 1, 50, 0.25f, "a rarity without a row has cap 0"},
    };
    for (const Case& c : cases) {
        const UserCard card(record(1, c.cardMstId, 10, c.level, c.experience));
        EXPECT_FLOAT_EQ(card.expProgress, c.progress) << c.why;
    }
}

TEST_F(UserCardTest, AFittingCardCountsItsScoreTimesOnePointTwo) {
    // The second argument is the character id that is matched against the card's list of 11 and
    // 12.
    const Member fits(1, 11);
    const Member other(2, 13);
    struct Case {
        std::int32_t score;
        const Member* member;
        double counted;
    };
    // The product is cut to a whole number: 1234 x 1.2 = 1480.8 counts as 1480, and 7 x 1.2 = 8.4
    // as 8. A null member is allowed and leaves the plain score.
    const Case cases[] = {
        {1000, &fits, 1200}, {1234, &fits, 1480}, {7, &fits, 8}, {1000, &other, 1000}, {1000, nullptr, 1000}};
    for (const Case& c : cases) {
        const UserCard card(record(1, 1, c.score, 1, 0));
        EXPECT_DOUBLE_EQ(card.CalcPersonalFitScore(c.member), c.counted) << c.score;
    }
    const UserCard skilled(record(1, 1, 10, 1, 0));
    const UserCard plain(record(2, 2, 10, 1, 0));
    EXPECT_TRUE(skilled.IsSSkillAndPersonalFit(&fits));
    EXPECT_FALSE(skilled.IsSSkillAndPersonalFit(&other));
    EXPECT_FALSE(skilled.IsPersonalFit(nullptr));
    // This method needs both the skill and the fit; card 2 has neither.
    EXPECT_FALSE(plain.IsSSkillAndPersonalFit(&fits)) << "fits no one and has no skill";
}

TEST_F(UserCardTest, FindingACardById) {
    const UserCardList cards{std::make_shared<UserCard>(record(4, 1, 10, 1, 0)),
                             std::make_shared<UserCard>(record(8, 2, 10, 1, 0))};
    // The search goes by the player's card id, not the master id: 8 is the card id of the second
    // entry, whose master id is 2. The result is the listed object itself, or null if no card has
    // the id.
    EXPECT_EQ(UserCard::getUserCardBycardId(cards, 8), cards[1]);
    EXPECT_EQ(UserCard::getUserCardBycardId(cards, 5), nullptr);
}

}  // namespace
}  // namespace UserCardTests
