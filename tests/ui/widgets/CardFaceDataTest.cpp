/*
 * Checks how the record behind a card face is filled, either from a card that is not owned or from
 * an owned card with an optional member. The fixture writes three linked master tables before each
 * test: cards, the characters a card group fits, and special skills. A test then builds the record
 * in one constructor call and reads its fields. The member matters for the score and the
 * raised-skill flag, while the stars and the skill mark come from the master row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Member.h"
#include "player/cards/OtherCard.h"
#include "player/cards/UserCard.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "ui/widgets/CardBasePrefab.h"

namespace UITests {
namespace {
namespace CardFaceDataTests {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::UI::CardBasePrefab;
using Data = CardBasePrefab::ClassData;

// Card 1 (rarity 3 of at most 5, score 1000) has special skill 7 and fits the characters of card group
// 5 (personal 11); card 2 (rarity 2 of at most 4) has no skill and fits nobody.
class CardFaceDataTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        CardMasterTables& tables = CardMasterTables::Current();
        CardMst first;
        first.cardMstId = 1;
        first.rarity = 3;
        first.maxRarity = 5;
        first.score = 1000;
        // The link to a character runs through this group number, 5, and not through the key of
        // the personal row below, which is 1. Keeping the two different makes a lookup by the
        // wrong column find nothing.
        first.cardPersonalId = 5;
        first.specialSkillMstId = 7;
        // Score, group and skill keep their defaults here, which is what makes this the card
        // without a skill.
        CardMst second;
        second.cardMstId = 2;
        second.rarity = 2;
        second.maxRarity = 4;
        Fill(tables.cards, std::vector<CardMst>{first, second});
        CardPersonalMst personal;
        personal.cardPersonalMstId = 1;
        personal.cardPersonalId = 5;
        personal.personalMstId = 11;
        Fill(tables.personals, std::vector<CardPersonalMst>{personal});
        CardSpecialSkillMst special;
        special.cardSpecialSkillMstId = 7;
        special.skillLevel = 3;
        special.effectData = "{}";
        Fill(tables.specialSkills, std::vector<CardSpecialSkillMst>{special});
    }

    // Id 30 and level 12 occur in none of the tables above, so a field showing them must have come
    // from the owned row.
    static std::shared_ptr<const UserCard> owned(std::int64_t cardMstId, std::int32_t score) {
        UserCard::Record row;
        row.userCardId = 30;
        row.cardMstId = cardMstId;
        row.score = score;
        row.level = 12;
        return std::make_shared<UserCard>(row);
    }
};

TEST_F(CardFaceDataTest, ACardNotOwnedShowsItsRowsRarityAndSkill) {
    const Data data{OtherCard(1)};
    EXPECT_EQ(data.CardMstId, 1);
    EXPECT_EQ(data.StarMax, 5);
    EXPECT_EQ(data.StarNow, 3);
    EXPECT_EQ(data.Rare, 3);
    EXPECT_TRUE(data.IsSS);
    // The card has a skill, but nobody is there to fit it, so the raised flag stays off.
    EXPECT_FALSE(data.IsSSUP);
    EXPECT_EQ(data.UserCardId, 0);
    ASSERT_NE(data.CardMst, nullptr);
    EXPECT_EQ(data.UserCard, nullptr);

    // No row has id 99. The record then keeps 0 as its id instead of the number asked for.
    const Data unknown{OtherCard(99)};
    EXPECT_EQ(unknown.CardMstId, 0) << "a card without its master row loads no picture";
    EXPECT_EQ(unknown.StarMax, 0);
    EXPECT_EQ(unknown.CardMst, nullptr);
}

TEST_F(CardFaceDataTest, AnOwnedCardCountsItsFitWithTheMemberItIsShownWith) {
    // The second number decides the fit: 11 is the character listed for card group 5, and 12 is
    // listed nowhere.
    const Member fitting(1101, 11);
    const Member other(1201, 12);
    struct Case {
        const char* name;
        std::int64_t card;
        const Member* member;
        int score;
        bool raised;
    };
    // A raise needs both a skill on the card and a fitting member. Card 1 with character 11 goes
    // from 1000 to 1200; changing the member, dropping it or taking card 2 leaves 1000.
    for (const Case& c : {Case{"fitting member", 1, &fitting, 1200, true},
                          Case{"member of another character", 1, &other, 1000, false},
                          Case{"no member", 1, nullptr, 1000, false},
                          Case{"card without a skill", 2, &fitting, 1000, false}}) {
        const Data data(owned(c.card, 1000), c.member);
        EXPECT_EQ(data.Score, c.score) << c.name;
        EXPECT_EQ(data.IsSSUP, c.raised) << c.name;
        EXPECT_EQ(data.UserCardId, 30) << c.name;
        EXPECT_EQ(data.Lv, 12) << c.name;
        EXPECT_NE(data.UserCard, nullptr) << c.name;
    }
    // Leaving the member out gives the same result as passing null.
    const Data alone{owned(1, 1000)};
    EXPECT_EQ(alone.Score, 1000);
    EXPECT_FALSE(alone.IsSSUP);
    EXPECT_EQ(alone.StarMax, 5);
    EXPECT_TRUE(alone.IsSS);
}

TEST_F(CardFaceDataTest, NoOwnedCardIsAnEmptyFace) {
    // The null pointer is given its full type so that the call plainly picks the owned-card
    // constructor.
    const Data data(std::shared_ptr<const UserCard>{}, nullptr);
    EXPECT_EQ(data.CardMstId, 0);
    EXPECT_EQ(data.Score, 0);
    EXPECT_EQ(data.CardViewType, CardBasePrefab::ViewType::Rare);
}

}  // namespace CardFaceDataTests
}  // namespace
}  // namespace UITests
