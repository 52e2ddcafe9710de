/*
 * Checks the texts and visibility that SceneCardLogic writes into labels handed to it: passive and
 * finishing skill, sort button and rights notice. The tests create bare labels, pass them with a
 * row or a key, and read them back. A label starts with a known text or an opposite visibility, so
 * a call that writes nothing can be told from one that writes the right thing.
 */
#include "scenes/cards/shared/SceneCardLogic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/skills/card/EffectValue.h"
#include "support/EngineFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace CardLogicTests {

using Brevant::Scenes::Card::SceneCardLogic;
using Brevant::Scenes::Puzzle::EffectValue;
using SortType = SceneCardLogic::SortType;

// Labels of a card view in the game's own catalog, each showing "old" until an operation writes it.
class SceneCardLogicTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The catalogs are opened after the engine is up and dropped in TearDown before it goes
        // down, so they exist only within the engine's lifetime.
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
    }
    void TearDown() override {
        catalogs.reset();
        EngineFixture::TearDown();
    }

    static Engine::TextWidget* label() {
        auto* text = Engine::SceneObject::Create("Label")->AddComponent<Engine::TextWidget>();
        text->SetText("old");
        return text;
    }
    // Rows differ in their effect type alone, so a difference between two results comes from the
    // kind of effect.
    static std::shared_ptr<const SceneCardLogic::PassiveSkillRow> passive(std::int32_t effectType) {
        auto row = std::make_shared<SceneCardLogic::PassiveSkillRow>();
        row->cardPassiveSkillMstId = 7;
        row->explanation = "explained";
        row->conditionType = 1;
        row->conditionTarget = 1000;
        row->effectType = effectType;
        row->effectArithmeticType = 2;
        row->effectNum = 150;
        return row;
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    SceneCardLogic logic;
};

TEST_F(SceneCardLogicTest, PassiveLabelsShowTheSkillOrDashesWithoutOne) {
    Engine::TextWidget* description = label();
    Engine::TextWidget* require = label();
    Engine::TextWidget* value = label();
    logic.SetUISkill(description, require, value, nullptr);
    for (Engine::TextWidget* text : {description, require, value}) {
        EXPECT_EQ(text->Text(), "---");
    }

    for (std::int32_t kind = 1; kind <= 6; ++kind) {
        const auto row = passive(kind);
        logic.SetUISkill(description, require, value, row);
        // The expected value and condition come from EffectValue itself, not from literals. The
        // test thus pins which text lands in which label and leaves the wording to EffectValue.
        const auto effect = EffectValue::Generate(row);
        EXPECT_EQ(description->Text(), "explained") << kind;
        EXPECT_EQ(value->Text(), effect->GetValueText()) << kind;
        EXPECT_EQ(require->Text(), effect->GetConditionTitle()) << kind;
        EXPECT_NE(value->Text(), "old") << kind;
        EXPECT_NE(require->Text(), "old") << kind;
    }

    // An effect of no kind rewrites the description alone.
    require->SetText("old");
    // The loop left the texts of kind 6 in both labels, so the marker goes back in to show that
    // they stay untouched.
    value->SetText("old");
    logic.SetUISkill(description, require, value, passive(0));
    EXPECT_EQ(description->Text(), "explained");
    EXPECT_EQ(require->Text(), "old");
    EXPECT_EQ(value->Text(), "old");
}

TEST_F(SceneCardLogicTest, WithoutAFinishingSkillThreeLabelsShowDashesAndTheEffectTitleNothing) {
    Engine::TextWidget* description = label();
    Engine::TextWidget* coolTime = label();
    Engine::TextWidget* title = label();
    Engine::TextWidget* value = label();
    logic.SetUISpecialSkill(description, coolTime, title, value, nullptr, "");
    EXPECT_EQ(description->Text(), "---");
    EXPECT_EQ(coolTime->Text(), "---");
    // The title started as "old", so an empty text means it was cleared, not skipped.
    EXPECT_EQ(title->Text(), "");
    EXPECT_EQ(value->Text(), "---");
}

TEST_F(SceneCardLogicTest, TheSortButtonNamesEachSortKey) {
    Engine::TextWidget* text = label();
    struct Case {
        SortType sort;
        std::string shown;
    };
    // The label is reused from case to case. The last key, 9, is none of the four named ones and
    // must wipe the "スコア" left by the case before it.
    for (const Case& c : {Case{SortType::GetDate, "入手順"}, Case{SortType::Level, "レベル"},
                          Case{SortType::Rare, "レア度"}, Case{SortType::Score, "スコア"},
                          Case{static_cast<SortType>(9), ""}}) {
        logic.SetUIFilter(text, c.sort);
        EXPECT_EQ(text->Text(), c.shown) << static_cast<int>(c.sort);
    }
}

TEST_F(SceneCardLogicTest, OnlyThePartnersCollaborationCardsShowTheRightsNotice) {
    struct Case {
        std::int32_t big;
        std::int32_t small;
        bool shown;
    };
    Engine::TextWidget* text = label();
    // The notice needs both numbers to fit: 100 and 200 show it together with 10, while 180 and
    // 280 with the same 10 do not, nor does 100 with 2.
    for (const Case& c : {Case{100, 10, true}, Case{200, 10, true}, Case{180, 10, false}, Case{280, 10, false},
                          Case{100, 2, false}, Case{0, 0, false}}) {
        // Starting from the opposite state makes a call that leaves the label alone fail: for
        // 100/10 it starts hidden and must become visible.
        text->GetSceneObject()->SetActive(!c.shown);
        logic.SetCardColaboCopyRight(text, c.big, c.small);
        EXPECT_EQ(text->GetSceneObject()->ActiveSelf(), c.shown) << c.big << "/" << c.small;
        if (c.shown) {
            EXPECT_EQ(text->Text(), "©Pastelia Partners");
        }
    }
}

}  // namespace CardLogicTests
}  // namespace
