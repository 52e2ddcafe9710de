/*
 * Fills the card master tables with a small, known set of rows and lets tests add owned cards to
 * the player's list. SetUp loads the catalogs and then the card, rarity, experience and skill
 * tables; a test calls own for each card it needs and compares the list through idsOf. The list
 * belongs to the DataManager singleton, so it is emptied both before and after each test.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/DataManager.h"
#include "player/cards/UserCard.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "support/TestCatalogs.h"

namespace CardTests {

// Card rows 30 + r at rarity r for r from 0 to 8 (base card 3, top rarity 3, score 2468); card 41 of base 4
// at rarity 1 evolves into 42 (rarity 2, score 1234, passive skill 5), whose row is the top. Rarity 1 caps at
// 40 and gives 150 experience as a material, rarity 2 caps at 3 and gives 500, rarity 3 caps at 40 and
// gives 10. Levels 2 and 3 need 100 and 200, every later one 300; growth 1000 at level 1, 1005 at 2,
// 1500 at 3 and 1000 + level above.
class CardGrowthFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    using UserCard = Brevant::App::ClientData::UserCard;
    using CardMst = Brevant::Data::TypeMap::MasterData::CardMst;
    using CardRarityMst = Brevant::Data::TypeMap::MasterData::CardRarityMst;
    using CardExperienceMst = Brevant::Data::TypeMap::MasterData::CardExperienceMst;
    using CardPassiveSkillMst = Brevant::Data::TypeMap::MasterData::CardPassiveSkillMst;

    void SetUp() override {
        MasterQueryFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);  // the logout notice of an answer without its record
        auto& tables = Brevant::Data::TypeMap::MasterData::CardMasterTables::Current();
        std::vector<CardMst> cards;
        // Rarities 0 and 4 to 8 get card rows but no rarity row, since rarities() covers 1 to 3
        // only.
        for (std::int32_t rarity = 0; rarity <= 8; ++rarity) {
            cards.push_back(cardRow(30 + rarity, 3, rarity, 3, 2468, 0));
        }
        // Both rows share base 4, and that with the next rarity is what links 41 to 42.
        cards.push_back(cardRow(41, 4, 1, 2, 1000, 0));
        cards.push_back(cardRow(42, 4, 2, 2, 1234, 5));
        // The macro ends SetUp when Fill fails fatally, instead of going on with a table that is
        // not filled.
        ASSERT_NO_FATAL_FAILURE(Fill(tables.cards, cards));
        ASSERT_NO_FATAL_FAILURE(Fill(tables.rarities, rarities()));
        ASSERT_NO_FATAL_FAILURE(Fill(tables.experiences, experiences()));
        CardPassiveSkillMst skill;
        skill.cardPassiveSkillMstId = 5;
        skill.explanation = "evolved";
        ASSERT_NO_FATAL_FAILURE(Fill(tables.passiveSkills, std::vector<CardPassiveSkillMst>{skill}));
        owned().clear();
    }
    void TearDown() override {
        owned().clear();
        // The catalogs were made after the base set-up, so they are dropped before the base is
        // torn down.
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    static std::vector<CardRarityMst> rarities() {
        std::vector<CardRarityMst> rows;
        // The columns are rarity, highest level, and the experience the card gives when used up as
        // a material.
        for (const auto& [rarity, cap, gives] : std::vector<std::array<std::int32_t, 3>>{{1, 40, 150}, {2, 3, 500}, {3, 40, 10}}) {
            CardRarityMst row;
            row.cardRarityMstId = rarity;
            row.maxLevel = cap;
            row.incExperience = gives;
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<CardExperienceMst> experiences() {
        std::vector<CardExperienceMst> rows;
        // 40 rows reach the highest level cap any rarity sets.
        for (std::int32_t level = 1; level <= 40; ++level) {
            CardExperienceMst row;
            row.level = level;
            // The amount belongs to the step into this level and is not a running total: a level 2
            // card with 50 stands at 50 / 200 = 0.25 on its way to level 3.
            row.experience = level == 1 ? 0 : level == 2 ? 100 : level == 3 ? 200 : 300;
            // The rate is in thousandths and does not rise steadily: it is 1500 at level 3 but
            // 1004 at level 4, so a test that mixes up two levels gets a clearly different score.
            row.scoreGrowthRate = level == 1 ? 1000 : level == 2 ? 1005 : level == 3 ? 1500 : 1000 + level;
            rows.push_back(row);
        }
        return rows;
    }

    // A reference to the live list, so clearing it or adding to it changes the player's data at
    // once.
    static Brevant::App::ClientData::UserCardList& owned() {
        return Brevant::Core::Manager::DataManager::Instance().UserCards;
    }
    // An owned card, added to the player's list.
    static std::shared_ptr<UserCard> own(std::int32_t userCardId, std::int64_t cardMstId, std::int32_t level = 1,
                                         std::int32_t experience = 0) {
        UserCard::Record record;
        record.userCardId = userCardId;
        record.cardMstId = cardMstId;
        record.level = level;
        record.experience = experience;
        // A fixed 100, unlike any score in the card rows, so a score taken from a row can be told
        // apart from the record's own.
        record.score = 100;
        auto card = std::make_shared<UserCard>(record);
        // The list and the caller share the same card object. Ids are not checked, so a test has
        // to pick different ones itself.
        owned().push_back(card);
        return card;
    }
    // Keeps the order of the list, so a comparison also shows where a new card was placed.
    static std::vector<std::int32_t> idsOf(const Brevant::App::ClientData::UserCardList& cards) {
        std::vector<std::int32_t> ids;
        for (const auto& card : cards) {
            ids.push_back(card->userCardId);
        }
        return ids;
    }

    // Optional, so that the catalogs can be made in SetUp after the base and destroyed at a chosen
    // point in TearDown.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;

private:
    static CardMst cardRow(std::int64_t id, std::int32_t base, std::int32_t rarity, std::int32_t maxRarity,
                           std::int32_t score, std::int32_t passive) {
        CardMst row;
        row.cardMstId = id;
        row.cardBaseId = base;
        row.rarity = rarity;
        row.maxRarity = maxRarity;
        row.score = score;
        row.passiveSkillMstId = passive;
        return row;
    }
};

}  // namespace CardTests
