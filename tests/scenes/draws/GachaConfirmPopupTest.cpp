/*
 * Opens the gacha confirm popups over a popup layer and reads back the texts, blocks and Yes
 * button they show. A test puts the player's holdings into the DataManager singleton, calls a
 * controller's static Open with recording callbacks, and inspects the popup frame found in the
 * scene. Pressing a button or closing the frame is followed by a run of frames, after which the
 * names recorded in calls tell which callback ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/tutorial/TutorialStep.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "scenes/draws/shared/popup/GachaPopUpCompleteController.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "support/LogCapture.h"
#include "ui/PopupFixture.h"

namespace {
namespace GachaConfirmPopupTests {

using namespace Brevant::Scenes::Gacha::Popup;
using Brevant::Core::Manager::DataManager;
using Type = Brevant::Define::GameDefine::GachaType;
using ::testing::ElementsAre;

// The amounts start at 0, so a test sets just the field its gacha type is about and the popup sees
// nothing for the others.
struct Price : IGachaPrice {
    std::int32_t gold = 0, jewel = 0, ticketId = 0, medal = 0, point = 0;
    std::int32_t Gold() const override { return gold; }
    std::int32_t Jewel() const override { return jewel; }
    std::int32_t TicketId() const override { return ticketId; }
    std::int32_t Medal() const override { return medal; }
    std::int32_t Point() const override { return point; }
};

// The game's own confirm templates where the draw scene keeps them, over a popup layer, for a player
// past the tutorial.
class GachaConfirmPopupTest : public UITests::PopupFixture {
protected:
    // The templates have to be in place before a test calls Open. The tutorial flag sits in a
    // singleton and changes what the gold popup counts as held, so it gets a known value for each
    // test.
    void SetUp() override {
        PopupFixture::SetUp();
        auto* assets = Engine::SceneObject::Create("GachaAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = GachaPopupTemplates::Directory;
        assets->Assets = GachaPopupTemplates::Set();
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
    }
    static auto& user() { return DataManager::Instance().User(); }
    // The search result is dereferenced unchecked, so a popup must be open: tests first assert
    // that Open returned a controller. Searching on each call means that no pointer to a frame
    // already closed is kept.
    static UITests::UIPopupFramePrefab& frame() {
        return *Engine::SceneObject::FindComponentOfType<UITests::UIPopupFramePrefab>();
    }
    // An unset widget reads as "-", which matches none of the expected texts, so it fails a
    // comparison instead of being dereferenced.
    static std::string text(const Engine::Ref<Engine::TextWidget>& shown) { return shown ? shown->Text() : "-"; }
    // An unset block counts as hidden. ActiveSelf is the block's own flag, so a hidden parent does
    // not change the answer.
    static bool shown(const Engine::Ref<Engine::SceneObject>& block) { return block && block->ActiveSelf(); }

    GachaPopUpBuyConfirmController* buy(const Price& price, Type type) {
        return GachaPopUpBuyConfirmController::Open(price, type, Record("cancel"), Record("ok"));
    }
};

TEST_F(GachaConfirmPopupTest, ATicketPlayWithoutATicketNeedsOneHoldsNoneAndCannotSayYes) {
    Price price;
    price.ticketId = 4101;
    GachaPopUpBuyConfirmController* confirm = buy(price, Type::Ticket);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(frame().TitleText(), "チケットでガチャ");
    // The price carries only a ticket id and no count, yet the popup asks for one ticket. Against
    // 0 held, that leaves Yes disabled.
    EXPECT_EQ(text(confirm->view->textNeedValue), "1");
    EXPECT_EQ(text(confirm->view->textHoldValue), "0");
    EXPECT_EQ(text(confirm->view->informationText), "チケットを1枚使ってガチャを引きます。");
    EXPECT_FALSE(frame().ButtonYes().Interactable());
}

TEST_F(GachaConfirmPopupTest, GoldIsWeighedAgainstTheHoldingsAndTheTutorialDrawCountsItsPriceBack) {
    struct Case {
        bool tutorialEnded;
        std::uint64_t gold;
        const char* held;
        bool yes;
    };
    // With a price of 10,000, a holding of 12,000 is enough and 9,999 is one short. In the
    // tutorial case the player owns 0 gold, but the popup shows 30,000 as held and Yes stays
    // enabled.
    for (const Case c : {Case{true, 12000, "12,000", true}, Case{true, 9999, "9,999", false},
                         Case{false, 0, "30,000", true}}) {
        DataManager::Instance().Tutorial().IsTutorialEnd = c.tutorialEnded;
        // The PlayGacha step is switched together with the end flag, so the two agree in each
        // case.
        DataManager::Instance().Tutorial().SetTutorialStep(Brevant::App::ClientData::TutorialStep::PlayGacha,
                                                           c.tutorialEnded, false);
        user().Gold = c.gold;
        Price price;
        price.gold = 10000;
        GachaPopUpBuyConfirmController* confirm = buy(price, Type::Gold);
        ASSERT_NE(confirm, nullptr) << c.gold;
        EXPECT_EQ(text(confirm->view->textNeedValue), "10,000");
        EXPECT_EQ(text(confirm->view->textHoldValue), c.held) << c.gold;
        EXPECT_EQ(frame().ButtonYes().Interactable(), c.yes) << c.gold;
        // The popup is closed before the next case opens its own, so frame() finds the frame that
        // belongs to the case. The frames let the closing run to its end, where "cancel" is
        // recorded.
        frame().ButtonNo().Press();
        Frames(60);
    }
    EXPECT_THAT(calls, ElementsAre("cancel", "cancel", "cancel"));
}

TEST_F(GachaConfirmPopupTest, APointPlayShowsItsPointsAndYesFollowsThemAndRunsTheCallersAction) {
    // All amounts stay 0 because a point popup gets its figures afterwards, through setPointUI.
    Price price;
    GachaPopUpBuyConfirmController* confirm = buy(price, Type::Point);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(frame().TitleText(), "ポイントでひく");
    // The first number is the price and the second the points held: 300 against 120 disables Yes.
    // The later call with 100 against 120 enables it again, so Yes is judged anew on each call
    // while the popup is open.
    confirm->setPointUI(300, 120, "Pポイント", 9001);
    EXPECT_EQ(text(confirm->view->informationText), "Pポイントを使ってガチャを引きます。");
    EXPECT_FALSE(frame().ButtonYes().Interactable()) << "120 points do not buy a 300 point play";
    confirm->setPointUI(100, 120, "Pポイント", 9001);
    EXPECT_TRUE(frame().ButtonYes().Interactable());
    frame().ButtonYes().Press();
    Frames(60);
    EXPECT_THAT(calls, ElementsAre("ok"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(GachaConfirmPopupTest, JewelsAndUnknownKindsOpenNoBuyConfirmAndSayWhy) {
    // The capture has to exist before the popups are asked for, since the errors are logged during
    // Open. A refused type returns null and leaves the layer without a popup.
    TestSupport::LogCapture log;
    Price price;
    EXPECT_EQ(buy(price, Type::Jewel), nullptr);
    EXPECT_EQ(buy(price, Type::Free), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Invalid GachaType[Jewel]", "Invalid GachaType[Free]"));
    EXPECT_FALSE(Layer()->GetIsPopupViewing());
}

TEST_F(GachaConfirmPopupTest, TheJewelPopupShowsTheBlocksOfTheKindsAPlayChanges) {
    struct Case {
        std::int32_t price;
        bool paid;
        const char* paidAfter;
        bool free;
        const char* freeAfter;
    };
    // Free jewels are spent before paid ones. A price of 50 leaves 50 of the 100 free jewels and
    // does not touch the 500 paid ones; a price of 120 takes all 100 free ones and 20 paid ones,
    // leaving 480.
    for (const Case c : {Case{50, false, "500", true, "50"}, Case{120, true, "480", true, "0"}}) {
        user().SetJewel(500);
        user().SetJewelFree(100);
        Price price;
        price.jewel = c.price;
        GachaPopUpBuyConfirmJewelController* confirm =
            GachaPopUpBuyConfirmJewelController::Open(price, Record("cancel"), Record("ok"));
        ASSERT_NE(confirm, nullptr);
        const GachaPopUpBuyConfirmJewelView& view = *confirm->view;
        EXPECT_EQ(frame().TitleText(), "ジュエルでガチャ");
        EXPECT_EQ(text(view.textNeedValue), std::to_string(c.price));
        EXPECT_EQ(text(view.textHoldValue), "600");
        EXPECT_EQ(shown(view.rootPaid), c.paid) << c.price;
        // The before and after texts are filled even when their block is hidden: at a price of 50
        // the paid block is not shown, yet both of its values read 500.
        EXPECT_EQ(text(view.textBeforeJewelValue), "500");
        EXPECT_EQ(text(view.textAfterJewelValue), c.paidAfter);
        EXPECT_EQ(shown(view.rootFree), c.free) << c.price;
        EXPECT_EQ(text(view.textBeforeFreeJewelValue), "100");
        EXPECT_EQ(text(view.textAfterFreeJewelValue), c.freeAfter);
        EXPECT_EQ(user().JewelTotal(), 600u) << "the popup spends nothing";
        frame().ButtonYes().Press();
        Frames(60);
    }
    EXPECT_THAT(calls, ElementsAre("ok", "ok"));
}

TEST_F(GachaConfirmPopupTest, TheCompletePopupHasOnlyItsCloseAndRunsOkOnceClosed) {
    ASSERT_NE(GachaPopUpCompleteController::Open(Record("ok")), nullptr);
    EXPECT_EQ(frame().GetData().popupMode, UITests::Mode::Normal);
    EXPECT_EQ(frame().TitleText(), "");
    // The frame is closed directly, without a Yes or No press, and that alone must lead to the ok
    // callback once the closing has run.
    frame().Close();
    Frames(60);
    EXPECT_THAT(calls, ElementsAre("ok"));
}

}  // namespace GachaConfirmPopupTests
}  // namespace
