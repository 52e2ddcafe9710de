/*
 * Checks how bonus amounts turn into on-screen text, first the decimal formatter alone and then
 * the view that feeds five readouts. Amounts arrive as integers, some in thousandths, and the view
 * picks a unit and pattern per bonus before writing to the readout's label. The fixture wires
 * view, readouts and labels by hand, so a test can also take one away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "puzzle/skills/card/CardSkillValueView.h"
#include "puzzle/skills/card/DecimalPattern.h"
#include "puzzle/view/UICardSkillValue.h"
#include "support/EngineFixture.h"

namespace {
namespace CardSkillValueViewTests {

using Brevant::Scenes::Puzzle::CardSkillValueView;
using Brevant::Scenes::Puzzle::DecimalPattern;
using Brevant::Scenes::Puzzle::UICardSkillValue;

TEST(DecimalPatternTest, OptionalPlacesDropZerosAndRequiredOnesKeepThem) {
    struct Case {
        const char* pattern;
        int64_t value;
        int32_t scale;
        std::string text;
    };
    // The value is divided by ten to the power of scale, then rounded with halves away from zero:
    // 1250 at scale 3 gives 1.3, and -1250 gives -1.3. A result that rounds to zero under optional
    // places is empty, without a minus sign, as for -40. 1005 must give 1.01, which a binary
    // floating-point 1.005 would miss because it lies just below the half.
    const Case cases[] = {
        {"#.#", 2500, 3, "2.5"},   {"#.#", 3000, 3, "3"},   {"#.#", 500, 3, ".5"},
        {"#.#", 0, 3, ""},         {"#.#", 1250, 3, "1.3"}, {"#.#", 1249, 3, "1.2"},
        {"#.#", -1250, 3, "-1.3"}, {"#.#", -40, 3, ""},     {"0.0", 150, 1, "15.0"},
        {"0.0", 5, 1, "0.5"},      {"0.0", 3000, 3, "3.0"}, {"0.0", 0, 1, "0.0"},
        {"0.00", 5, 1, "0.50"},    {"00", 7, 0, "07"},      {"#", 1500, 3, "2"},
        {"#.##", 1005, 3, "1.01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalPattern::Format(c.pattern, c.value, c.scale), c.text)
            << c.pattern << " " << c.value << " " << c.scale;
    }
}

class CardSkillValueViewTest : public TestSupport::EngineFixture {
protected:
    CardSkillValueViewTest() {
        view = Engine::SceneObject::Create("view")->AddComponent<CardSkillValueView>();
        view->score = readout("score");
        view->gold = readout("gold");
        view->skillPoint = readout("skillPoint");
        view->showtime = readout("showtime");
        view->playTime = readout("playTime");
    }
    // Label and readout share one object, and the label is assigned here because the tests read
    // its text and colour directly.
    UICardSkillValue* readout(const char* name) {
        auto* object = Engine::SceneObject::Create(name);
        auto* value = object->AddComponent<UICardSkillValue>();
        value->label = object->AddComponent<Engine::TextWidget>();
        return value;
    }

    CardSkillValueView* view = nullptr;
};

TEST_F(CardSkillValueViewTest, EachBonusShowsInItsOwnReadoutInItsUnit) {
    view->OnScore(5000);
    view->OnGold(1234);
    // 3999 thousandths are cut to 3 whole points, not rounded to 4. Showtime is per mille, so 100
    // reads 10% and 5 reads .5%.
    view->OnSkill(3999);
    view->OnTime(2500);
    view->OnShowtime(100);
    EXPECT_EQ(view->score->Text(), "5000");
    EXPECT_EQ(view->gold->Text(), "1234");
    EXPECT_EQ(view->skillPoint->Text(), "3") << "whole points";
    EXPECT_EQ(view->playTime->Text(), "2.5");
    EXPECT_EQ(view->showtime->Text(), "10%");
    EXPECT_EQ(view->showtime->label->Text(), "10%") << "written into the readout's text";
    EXPECT_FLOAT_EQ(view->showtime->label->GetColor().a, 1.0f);

    view->OnTime(3000);
    view->OnShowtime(5);
    EXPECT_EQ(view->playTime->Text(), "3");
    EXPECT_EQ(view->playTime->Plays(), 2) << "each value plays the show again";
    EXPECT_EQ(view->showtime->Text(), ".5%");
}

TEST_F(CardSkillValueViewTest, InitHidesEveryReadoutAndAnotherTimeFormatIsHonoured) {
    // Shows one readout first, so that Init has something to hide.
    view->OnScore(1);
    view->Init();
    // The list holds addresses of the view's pointer fields, hence the double dereference.
    for (const auto* readout :
         {&view->score, &view->gold, &view->skillPoint, &view->showtime, &view->playTime}) {
        EXPECT_FALSE((*readout)->IsShown());
        EXPECT_FLOAT_EQ((*readout)->label->GetColor().a, 0.0f);
    }
    view->TimeFormat = "0.00";
    view->OnTime(2500);
    EXPECT_EQ(view->playTime->Text(), "2.50");
}

TEST_F(CardSkillValueViewTest, AMissingReadoutIsSkipped) {
    // Both Init and OnGold meet the null readout, and Init must still get through with the score
    // readout hidden.
    view->gold = nullptr;
    view->Init();
    view->OnGold(5);
    EXPECT_FALSE(view->score->IsShown());
}

}  // namespace CardSkillValueViewTests
}  // namespace
