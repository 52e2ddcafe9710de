/*
 * Fills the card, character and category tables with a small catalogue for the collection book
 * tests. SetUp prepares the master database through its base class, then stage() writes the tables
 * one after another, stopping at the first that fails. The rows are linked by plain numbers: a
 * card's cardPersonalId leads to its characters, and its big and small codes lead to its category,
 * so a change to one list has to be carried into the others.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterQueryFixture.h"

namespace CollectionBookTests {

using Brevant::Data::TypeMap::MasterData::CardCategoryMst;
using Brevant::Data::TypeMap::MasterData::CardCategoryMstTable;
using Brevant::Data::TypeMap::MasterData::CardMasterTables;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::CardPersonalMst;

// A small book. Base 1: cards 13 and 14 at rarities 3 and 4 (character 101), in 100/10; base 2: the duo
// card 23 (101 and 102), in 100/10; base 6: card 61 without characters, in 100/11; bases 3 and 4:
// cards 31 (201) and 41 (102), in 200/20 and 200/21; base 5: card 51 (101) under 300, whose only
// category row has the unlisted mini code. Category 400 has no cards; 200/20 has two rows.
class CollectionBookFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // A fatal assertion returns just from the function it stands in, so the failure has to be
        // passed on here, or SetUp would go on with half-filled tables.
        ASSERT_NO_FATAL_FAILURE(stage());
    }

    void stage() {
        struct Card {
            std::int64_t id;
            std::int32_t base, big, small, personal, rarity, minRarity, maxRarity;
        };
        std::vector<CardMst> cards;
        // The order is id, base, big, small, personal, rarity, lowest and highest rarity. 13 and
        // 14 share base 1 and the range 3 to 4, which makes them two versions of one card; the
        // other bases have a single version, with both ends equal.
        for (const Card& c : {Card{13, 1, 100, 10, 1, 3, 3, 4}, Card{14, 1, 100, 10, 1, 4, 3, 4},
                              Card{23, 2, 100, 10, 2, 3, 3, 3}, Card{31, 3, 200, 20, 3, 1, 1, 1},
                              Card{41, 4, 200, 21, 4, 1, 1, 1}, Card{51, 5, 300, 30, 5, 1, 1, 1},
                              Card{61, 6, 100, 11, 6, 1, 1, 1}}) {
            CardMst row;
            row.cardMstId = c.id;
            row.cardBaseId = c.base;
            row.cardName = "カード" + std::to_string(c.id);
            row.categoryBig = c.big;
            // Card 51 is listed above with 30 but stored with 99, which is the mini code of the
            // 300 row further down.
            row.categorySmall = c.small == 30 ? 99 : c.small;
            row.cardPersonalId = c.personal;
            row.rarity = c.rarity;
            row.minRarity = c.minRarity;
            row.maxRarity = c.maxRarity;
            cards.push_back(row);
        }
        CardMasterTables& tables = CardMasterTables::Current();
        ASSERT_NO_FATAL_FAILURE(Fill(tables.cards, cards));
        std::vector<CardPersonalMst> personals;
        // Pairs of cardPersonalId and character. Id 2 appears twice, which makes card 23 a duo,
        // and id 6 has no pair, which leaves card 61 without a character.
        for (const auto& pair : std::vector<std::pair<std::int32_t, std::int32_t>>{
                 {1, 101}, {2, 101}, {2, 102}, {3, 201}, {4, 102}, {5, 101}}) {
            CardPersonalMst row;
            // Taken before the push, so the ids run from 1 without gaps.
            row.cardPersonalMstId = static_cast<std::int32_t>(personals.size()) + 1;
            row.cardPersonalId = pair.first;
            row.personalMstId = pair.second;
            personals.push_back(row);
        }
        ASSERT_NO_FATAL_FAILURE(Fill(tables.personals, personals));
        struct Category {
            std::int32_t big, small;
            const char* title;
        };
        std::vector<CardCategoryMst> categories;
        // The rows keep this order in their ids. It matters for 200/20, where "Selvarra first"
        // gets the lower id of the two, and 100/99 adds an unlisted code to a category that also
        // has listed ones.
        for (const Category& c : {Category{100, 10, "Orbetta A"}, Category{100, 99, "Never"},
                                  Category{100, 11, "Orbetta B"}, Category{200, 20, "Selvarra first"},
                                  Category{200, 20, "Selvarra again"}, Category{200, 21, "Selvarra C"},
                                  Category{300, 99, "Hidden"}, Category{400, 40, "Empty"}}) {
            CardCategoryMst row;
            row.cardCategoryMstId = static_cast<std::int32_t>(categories.size()) + 1;
            row.categoryBig = c.big;
            row.categorySmall = c.small;
            row.title = c.title;
            categories.push_back(row);
        }
        ASSERT_NO_FATAL_FAILURE(
            Fill(Brevant::Core::Manager::MasterDBManager::Instance().Get<CardCategoryMstTable>(), categories));
    }
};

}  // namespace CollectionBookTests
