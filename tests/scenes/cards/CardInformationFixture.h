/*
 * Stages what the card information popup needs before a test opens it: text catalogs, a popup
 * layer, the popup's template and small master tables for four cards. SetUp runs the base fixture
 * first and then stage(), which fills cards, rarities and experience levels so that they agree
 * with one another. Tests open the popup themselves and read it back through the static helpers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/cards/shared/info/UICardInformationController.h"
#include "scenes/cards/shared/info/UICardInformationTemplate.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"

namespace CardTests {

using Brevant::Data::TypeMap::MasterData::CardExperienceMst;
using Brevant::Data::TypeMap::MasterData::CardMasterTables;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::CardRarityMst;
using Brevant::Scenes::Card::UICardInformationController;
using Brevant::Scenes::Card::UICardInformationTemplate;

// Base 7 at rarities 2, 3 and 4 (cards 72, 73, 74), the partner's collaboration category 100/10; card 91
// of base 9 at rarity 1 only, category 1/1. Rarity r caps at level 10 r.
constexpr std::int64_t Low = 72, Middle = 73, Top = 74, Plain = 91;

class CardInformationFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(stage());
    }

    void stage() {
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* set = Engine::SceneObject::Create("CardInformation")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = UICardInformationTemplate::Directory;
        set->Assets = {UICardInformationTemplate::Make()};
        CardMasterTables& tables = CardMasterTables::Current();
        std::vector<CardMst> cards;
        for (std::int64_t id : {Low, Middle, Top, Plain}) {
            CardMst row;
            row.cardMstId = id;
            // The id carries the test data: the tens are the base and the last digit the rarity,
            // so 73 gives base 7 at rarity 3. An added id has to keep to this pattern, and the
            // ranges below know Plain as the one exception.
            row.cardBaseId = static_cast<std::int32_t>(id / 10);
            row.cardName = "カード" + std::to_string(id);
            row.rarity = static_cast<std::int32_t>(id % 10);
            row.minRarity = id == Plain ? 1 : 2;
            row.maxRarity = id == Plain ? 1 : 4;
            row.categoryBig = id == Plain ? 1 : 100;
            row.categorySmall = id == Plain ? 1 : 10;
            row.score = 100;
            row.cardType = 1;
            cards.push_back(row);
        }
        Fill(tables.cards, cards);
        std::vector<CardRarityMst> rarities;
        for (int rarity = 1; rarity <= 4; ++rarity) {
            CardRarityMst row;
            row.cardRarityMstId = rarity;
            row.maxLevel = 10 * rarity;
            rarities.push_back(row);
        }
        Fill(tables.rarities, rarities);
        std::vector<CardExperienceMst> levels;
        // Forty levels reach the highest cap, 10 * 4. Level 7 has experience 60 and rate 1060,
        // level 40 has 390 and 1390.
        for (int level = 1; level <= 40; ++level) {
            CardExperienceMst row;
            row.level = level;
            row.experience = 10 * (level - 1);
            row.scoreGrowthRate = 1000 + 10 * (level - 1);
            levels.push_back(row);
        }
        Fill(tables.experiences, levels);
    }
    void TearDown() override {
        // Reset by hand because the member itself would be destroyed only after the base TearDown
        // has run.
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    // Searches the scene on each call, so a test opens the popup first and checks the result for
    // null.
    static UICardInformationController* shown() {
        return Engine::SceneObject::FindComponentOfType<UICardInformationController>();
    }
    // A null label gives a marker text, so a comparison fails readably instead of dereferencing
    // null.
    static std::string text(const Engine::Ref<Engine::TextWidget>& label) { return label ? label->Text() : "<none>"; }
    // A null object counts as inactive, so false alone does not prove that the object exists.
    static bool active(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveSelf(); }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace CardTests
