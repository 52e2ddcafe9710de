/*
 * Builds the cost buttons of a draw page from hand-made cost records and checks which buttons
 * appear, in what order, and with what price, text and state. A Cost reaches the buttons through
 * the fixture's init, which also records every reported tap in presses. Tests that change a Cost
 * afterwards pass it again to UpdateCost and expect the existing buttons to take on the new
 * values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"
#include "ui/PopupFixture.h"

namespace {
namespace GachaButtonsTests {

using namespace Brevant::Scenes::Gacha;
using Type = Brevant::Define::GameDefine::GachaType;
using Param = GachaButton::Param;
using ::testing::ElementsAre;

// A cost with every way of paying off unless the test sets it.
struct Cost : Brevant::Data::Record::Gacha::Interface::IGachaCost {
    bool free = false;
    // An amount of 0 means that this way of paying gets no button; a test sets the amounts it
    // wants to see.
    std::int32_t freeCount = 0, gold = 0, jewel = 0, stepJewel = 0, stepCount = 0, medal = 0, ticket = 0;
    bool stepup = false, limitOver = false, continued = true;
    // 1 is a single play; the ticket test sets 10 for a multi play.
    std::int32_t results = 1;
    // Each price in this list gets a point button of its own.
    std::vector<std::int32_t> points;

    bool IsFree() const override { return free; }
    // Fixed, as no test here varies it; whether the limit is used up is set through limitOver.
    std::int32_t DailyPlayLimit() const override { return 0; }
    std::int32_t UseJewel() const override { return jewel; }
    std::int32_t UseGold() const override { return gold; }
    std::int32_t StepupUseJewel() const override { return stepJewel; }
    bool StepupFlag() const override { return stepup; }
    std::int32_t StepupPlayCount() const override { return stepCount; }
    std::int32_t UseMedal() const override { return medal; }
    std::int32_t TicketId() const override { return ticket; }
    std::int32_t UsePoint() const override { return 0; }
    bool IsDailyPlayLimitOver() const override { return limitOver; }
    std::int32_t ResultCount() const override { return results; }
    bool IsContinuedPurchasable() const override { return continued; }
    std::int32_t DailyFreeCount() const override { return freeCount; }
    std::vector<std::int32_t> NeedPointList() const override { return points; }
    std::string PointName() const override { return "P"; }
    std::string PointGachaName() const override { return "Pガチャ"; }
    std::int32_t ImageId() const override { return 9001; }
};

// The game's cost button template where the draw scene keeps it, and the buttons' places on a page.
class GachaButtonsTest : public UITests::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto* assets = Engine::SceneObject::Create("GachaAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "Gacha";
        assets->Assets = {GachaButtonTemplate::Make()};
        buttons = GachaButtonTemplate::Build(*Engine::SceneObject::Create("Page"), 0.0f);
    }
    // Takes the costs by pointer, so a test can change its own Cost and hand the same one to
    // UpdateCost later.
    void init(const std::vector<const Brevant::Data::Record::Gacha::Interface::IGachaCost*>& costs) {
        buttons->Init(costs, [this](const Param& pressed) { presses.push_back(pressed); });
    }
    // Lists the types in the order of Buttons(), which is not the order of the pages once there
    // are two.
    std::vector<Type> kinds() const {
        std::vector<Type> shown;
        for (const auto& button : buttons->Buttons()) {
            shown.push_back(button->LocalParam().GachaType);
        }
        return shown;
    }
    GachaButton& at(std::size_t index) const { return *buttons->Buttons().at(index); }
    // A part that is not set reads as inactive.
    static bool active(const Engine::Ref<Engine::SceneObject>& part) { return part && part->ActiveSelf(); }

    GachaButtons* buttons = nullptr;
    std::vector<Param> presses;
};

TEST_F(GachaButtonsTest, GoldAndJewelGiveTwoButtonsInOneRowGoldFirstAndATapReportsItsRecord) {
    Cost cost;
    cost.gold = 10000;
    cost.jewel = 120;
    init({&cost});
    EXPECT_THAT(kinds(), ElementsAre(Type::Gold, Type::Jewel));
    EXPECT_FALSE(buttons->IsTwoPages());
    EXPECT_EQ(at(0).priceText->Text(), "x10000");
    EXPECT_EQ(at(0).howToBuyText->Text(), "ゴールド");
    EXPECT_EQ(at(1).howToBuyText->Text(), "ジュエル");
    // Presses the second button, so a report that carried the first button's record would show up
    // as gold at 10000.
    at(1).button->Press();
    Frames(30);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].GachaType, Type::Jewel);
    EXPECT_EQ(presses[0].Price, 120);
}

TEST_F(GachaButtonsTest, AStepUpSinglePlayShowsItsStepPictureInPlaceOfTheWayOfPaying) {
    Cost cost;
    cost.jewel = 300;
    cost.stepup = true;
    cost.stepJewel = 150;
    cost.stepCount = 2;
    init({&cost});
    ASSERT_THAT(kinds(), ElementsAre(Type::Jewel));
    const GachaButton& button = at(0);
    // With the step-up flag set, the price is the step's 150 and not the regular 300.
    EXPECT_EQ(button.LocalParam().Price, 150);
    EXPECT_TRUE(button.stepupImage->GetSceneObject()->ActiveSelf());
    // Steps count from 1 and pictures from 0, so step 2 uses picture 1.
    EXPECT_EQ(button.stepupImage->GetSprite(), button.stepupSprites.at(1));
    EXPECT_FALSE(button.howToBuyText->GetSceneObject()->ActiveSelf());

    cost.stepCount = 7;  // beyond the pictures
    // The reference taken above is used again after this call: an update changes the buttons in
    // place and does not rebuild them.
    buttons->UpdateCost({&cost});
    EXPECT_FALSE(button.stepupImage->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(button.howToBuyText->GetSceneObject()->ActiveSelf());
}

TEST_F(GachaButtonsTest, FreePlaysShowTheirDigitClampedToThePicturesOrTheOffPartWithNoPrice) {
    struct Case {
        std::int32_t left;
        bool on;
        std::size_t digit;
    };
    // 9 plays left has no digit of its own and takes picture 3. For 0 the digit is not looked at,
    // because the off part shows instead.
    for (const Case c : {Case{0, false, 0}, Case{2, true, 2}, Case{9, true, 3}}) {
        Cost cost;
        cost.free = true;
        cost.freeCount = c.left;
        // Runs once per case on the same page. A single button is expected each time, so Init must
        // replace the earlier ones and not add to them.
        init({&cost});
        ASSERT_THAT(kinds(), ElementsAre(Type::Free));
        const GachaButton& button = at(0);
        EXPECT_TRUE(active(button.objFreeGacha));
        EXPECT_EQ(active(button.objFreeGachaOn), c.on) << c.left;
        EXPECT_EQ(active(button.objFreeGachaOff), !c.on) << c.left;
        EXPECT_FALSE(active(button.priceGroup));
        if (c.on) {
            EXPECT_EQ(button.imageFreeNum->GetSprite(), button.spriteFreeNum.at(c.digit)) << c.left;
        }
    }
}

TEST_F(GachaButtonsTest, UpdateTicketRefreshesSinglePlayTicketButtonsAndLeavesMultiPlayOnes) {
    // Has to come before init, because a ticket button takes the number held as its price.
    Brevant::Core::Manager::DataManager::Instance().User().UserItems->AddItem(4101, 2);
    Cost single;
    single.ticket = 4101;
    // Same ticket id as the single play, so the number of results is all that sets the two buttons
    // apart.
    Cost multi = single;
    multi.results = 10;
    init({&single, &multi});
    ASSERT_THAT(kinds(), ElementsAre(Type::Ticket, Type::Ticket));
    EXPECT_EQ(at(0).LocalParam().Price, 2) << "the tickets held";
    // The count comes from the argument: the user still holds 2 tickets, yet the single play
    // button must read x1. The multi play button keeps its x2.
    buttons->UpdateTicket(1, 4101);
    EXPECT_EQ(at(0).priceText->Text(), "x1");
    EXPECT_EQ(at(1).priceText->Text(), "x2");
    EXPECT_EQ(at(1).LocalParam().ResultCount, 10);
}

TEST_F(GachaButtonsTest, AGreyedButtonTakesItsColourAndTapsBackOnceItsPlayCanBeMade) {
    Cost cost;
    cost.gold = 500;
    cost.limitOver = true;
    init({&cost});
    GachaButton& button = at(0);
    // The tint is read from the image on the button's own object.
    auto* ground = button.GetSceneObject()->GetComponent<Engine::ImageWidget>();
    EXPECT_EQ(ground->GetColor(), GachaButton::GreyTint);
    EXPECT_FALSE(button.button->Interactable());
    cost.limitOver = false;
    // Passing the cost again is what brings the lifted limit to the button, both its colour and
    // its taps.
    buttons->UpdateCost({&cost});
    EXPECT_NE(ground->GetColor(), GachaButton::GreyTint);
    EXPECT_TRUE(button.button->Interactable());
}

TEST_F(GachaButtonsTest, FourButtonsGoOnTwoPagesJewelsFirstAndEachPointPriceHasItsOwnButton) {
    Cost cost;
    cost.gold = 100;
    cost.jewel = 50;
    cost.ticket = 4101;
    cost.points = {10, 20, 30, 40};
    // One record gives seven buttons here: gold, jewel, ticket and four for the point prices.
    init({&cost});
    EXPECT_THAT(kinds(), ElementsAre(Type::Gold, Type::Jewel, Type::Ticket, Type::Point, Type::Point, Type::Point,
                                     Type::Point));
    EXPECT_TRUE(buttons->IsTwoPages());
    // Page order differs from list order: the jewel button is second in the list but sits on the
    // first page, while gold, first in the list, goes to the second.
    EXPECT_EQ(at(1).GetSceneObject()->GetTransform()->Parent(), buttons->transButtonsGrid[0].Get());
    EXPECT_EQ(at(0).GetSceneObject()->GetTransform()->Parent(), buttons->transButtonsGrid[1].Get());
    EXPECT_EQ(at(3).LocalParam().GachaName, "<color=#FFF850FF>Pガチャ</color>");
    // The point buttons start at index 3, after gold, jewel and ticket, so index 6 is the fourth
    // price.
    EXPECT_EQ(at(6).LocalParam().GachaName, "<color=#D9FB88FF>Pガチャ</color>") << "a fourth takes the last colour";
    Frames(3);
    EXPECT_TRUE(active(buttons->objJewelBlock));
    // The page shown at the start is the first one, so there is nothing to go back to on the left.
    EXPECT_FALSE(active(buttons->objArrowLeft));

    // Every price changes and no two are equal, so an update that gave all the point buttons one
    // price would fail.
    cost.points = {11, 21, 31, 41};
    buttons->UpdateCost({&cost});
    EXPECT_EQ(at(3).LocalParam().Price, 11);
    EXPECT_EQ(at(6).LocalParam().Price, 41) << "each point button keeps to its own price";
}

}  // namespace GachaButtonsTests
}  // namespace
