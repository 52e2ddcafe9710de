/*
 * Builds cards for display from the card master tables and checks their level, score, skills and
 * fitting characters. The constructor does the lookups, and its second argument decides how much
 * of the card is filled in. A level's score is the card's base score times the growth rate of that
 * level in thousandths. Missing rows lead to plain defaults instead of an error, so a card the
 * master does not know can still be shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "player/cards/OtherCard.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace OtherCardTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;

CardMst cardRow(std::int64_t id, std::int32_t rarity, std::int32_t score) {
    CardMst row;
    row.cardMstId = id;
    row.rarity = rarity;
    row.score = score;
    row.cardPersonalId = 5;
    row.specialSkillMstId = 7;
    row.passiveSkillMstId = 8;
    return row;
}

CardExperienceMst levelRow(std::int32_t level, std::int32_t experience, std::int32_t rate) {
    CardExperienceMst row;
    row.level = level;
    row.experience = experience;
    row.scoreGrowthRate = rate;
    return row;
}

// Card 1 (rarity 3, cap 40, score 2000) names special skill 7 and passive skill 8 and fits the two
// characters of card group 5; card 2 is of a rarity without a row. Level 1 needs no experience to rise.
class OtherCardTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        CardMasterTables& tables = CardMasterTables::Current();
        Fill(tables.cards, std::vector<CardMst>{cardRow(1, 3, 2000), cardRow(2, 9, 10)});
        CardRarityMst rarity;
        rarity.cardRarityMstId = 3;
        rarity.maxLevel = 40;
        Fill(tables.rarities, std::vector<CardRarityMst>{rarity});
        // The rates are thousandths: for a base score of 2000, level 2 gives 2000 x 1234 / 1000 =
        // 2468 and level 40 gives 3000. Levels 3 to 39 have no row on purpose.
        Fill(tables.experiences, std::vector<CardExperienceMst>{levelRow(1, 0, 1000), levelRow(2, 0, 1234),
                                                                levelRow(40, 900, 1500)});
        std::vector<CardPersonalMst> personals;
        for (std::int32_t id : {1, 2, 3}) {
            CardPersonalMst row;
            row.cardPersonalMstId = id;
            // The third character belongs to group 6, so a lookup that ignored the group would put
            // three entries on card 1 instead of two.
            row.cardPersonalId = id == 3 ? 6 : 5;
            row.personalMstId = 10 + id;
            personals.push_back(row);
        }
        Fill(tables.personals, personals);
        CardSpecialSkillMst special;
        special.cardSpecialSkillMstId = 7;
        special.skillLevel = 3;
        special.effectData = "{}";
        Fill(tables.specialSkills, std::vector<CardSpecialSkillMst>{special});
        CardPassiveSkillMst passive;
        passive.cardPassiveSkillMstId = 8;
        Fill(tables.passiveSkills, std::vector<CardPassiveSkillMst>{passive});
    }
};

TEST_F(OtherCardTest, AnOwnedCardShowsItsRowSkillsAndLevelOne) {
    const OtherCard card(1);
    EXPECT_EQ(card.rare, 3);
    EXPECT_EQ(card.score, 2000);
    EXPECT_EQ(card.level, 1);
    EXPECT_EQ(card.levelMax, 40);
    // The experience needed is the divisor of the progress, so a need of 0 has to be handled
    // apart.
    EXPECT_FLOAT_EQ(card.expProgress, 0.0f) << "a next level needing no experience shows no progress";
    ASSERT_NE(card.cardSpecialSkillMst, nullptr);
    EXPECT_NE(card.cardPassiveSkillMst, nullptr);
    ASSERT_EQ(card.cardPersonalList.size(), 2u);
    EXPECT_EQ(card.cardPersonalList[1]->personalMstId, 12);
    ASSERT_TRUE(card.GetSpecialSkill().has_value());
    // The skill's level is the card's rarity, 3, which is also the level of the one skill row in
    // the tables.
    EXPECT_EQ(card.GetSpecialSkill()->CurrentLevel(), 3) << "built at the card's rarity";

    // Leaving out the skills does not touch the rest: the score still comes from the master row.
    const OtherCard notHeld(1, false);
    EXPECT_EQ(notHeld.cardSpecialSkillMst, nullptr) << "a card the player lacks shows no skills";
    EXPECT_EQ(notHeld.cardPassiveSkillMst, nullptr);
    EXPECT_FALSE(notHeld.GetSpecialSkill().has_value());
    EXPECT_EQ(notHeld.score, 2000);
}

TEST_F(OtherCardTest, LevelScoresAndTheLevelCap) {
    OtherCard card(1);
    EXPECT_EQ(card.GetCardLevelScore(40), 3000);
    EXPECT_EQ(card.GetCardLevelScore(2), 2468);
    EXPECT_EQ(card.GetCardLevelScore(39), 0) << "a level without a row scores nothing";
    EXPECT_EQ(card.GetMaxCardScore(), 3000);

    // Level, score and progress change together, so the card does not show the cap with the score
    // of level one.
    card.SetMaxLevel();
    EXPECT_EQ(card.level, 40);
    EXPECT_EQ(card.score, 3000);
    EXPECT_FLOAT_EQ(card.expProgress, 1.0f);
}

TEST_F(OtherCardTest, CardsWithoutRowsStillShow) {
    const OtherCard unknown(99);
    EXPECT_EQ(unknown.cardMst, nullptr);
    // The lowest rarity and level stand in for the missing row, while the cap and the scores stay
    // 0.
    EXPECT_EQ(unknown.rare, 1);
    EXPECT_EQ(unknown.score, 0);
    EXPECT_EQ(unknown.level, 1);
    EXPECT_EQ(unknown.levelMax, 0);
    EXPECT_EQ(unknown.GetCardLevelScore(40), 0);

    const OtherCard noRarity(2);
    EXPECT_EQ(noRarity.levelMax, 0);
    // Level 1 lies above this card's cap of 0, yet the progress reads as empty and not as full.
    EXPECT_FLOAT_EQ(noRarity.expProgress, 0.0f);

    // The int argument picks another constructor than the bool one used for a card not held.
    // Writing false here would give the card its score of 2000.
    const OtherCard listed(1, 0);
    EXPECT_EQ(listed.rare, 3);
    EXPECT_EQ(listed.score, 0) << "the character list reads only the row and rarity";
    EXPECT_TRUE(listed.cardPersonalList.empty());
}

}  // namespace
}  // namespace OtherCardTests
