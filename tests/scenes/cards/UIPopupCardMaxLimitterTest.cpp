/*
 * Drives the purchase of card box slots from its entry check, through the popup that picks the
 * number of steps, to the confirmation that sends the request. A test first sets the sale terms
 * with box (base size, ceiling, price of a step, slots of a step) and the balance with jewels
 * (free, then paid), because the popups compute their labels and buttons from both. It then opens
 * a popup through SceneCardLogic or directly with Create and reads the labels from its view. Open
 * dialogs are shared state, so a test that needs a clean screen closes the old one and polls until
 * the list is empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "network/TitleDialogs.h"
#include "scenes/cards/CardBoxFixture.h"
#include "player/cards/CardUtil.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace CardBoxTests {

using CardTests::CardBoxFixture;
using CardTests::UIPopupCardMaxLimitterConfirmationController;
using CardTests::UIPopupCardMaxLimitterController;
using Brevant::Scenes::Card::SceneCardLogic;
using Brevant::UI::UIPopupFramePrefab;

class UIPopupCardMaxLimitterTest : public CardBoxFixture {
protected:
    // The add-slots button of a card list with its capacity label.
    struct Page {
        Engine::TextWidget* limit = Engine::SceneObject::Create("Limit")->AddComponent<Engine::TextWidget>();
        Brevant::UI::UIButton* add = Engine::SceneObject::Create("Add")->AddComponent<Brevant::UI::UIButton>();
    };

    // The contents and the frame around them are separate objects, linked through the frame's
    // popup data, so the search compares scene objects. The result is nullptr when no open dialog
    // holds these contents.
    static UIPopupFramePrefab* frameOf(const Engine::Component& contents) {
        for (UIPopupFramePrefab* frame : NetworkTests::OpenDialogs()) {
            if (frame->GetData().objPopupContents.Get() == contents.GetSceneObject()) {
                return frame;
            }
        }
        return nullptr;
    }
    // An unset reference reads as not interactable, so a false result does not tell a disabled
    // button from a missing one.
    static bool interactable(const Engine::Ref<Brevant::UI::UIButton>& button) {
        return button && button->IsInteractable();
    }
};

TEST_F(UIPopupCardMaxLimitterTest, TheEntryOpensTheExpansionFromOneStepsPriceAndRefusesBelowIt) {
    box({"300", "500", "50", "10"});
    Page page;
    // One jewel short of the step price of 50. The refusal therefore comes from the entry itself,
    // before any expansion popup exists.
    jewels(0, 49);
    SceneCardLogic().CardMaxLimitBreak(page.limit, page.add);
    EXPECT_EQ(NetworkTests::OpenDialogTexts(), std::vector<std::string>{"ジュエルが足りません。"});
    EXPECT_EQ(shown<UIPopupCardMaxLimitterController>(), nullptr);
    NetworkTests::OpenDialogs().back()->Close();
    // The second attempt has to start without the notice of the first, and the dialog list is
    // polled because closing may take some frames.
    ASSERT_TRUE(until([] { return NetworkTests::OpenDialogs().empty(); }));

    jewels(0, 50);
    SceneCardLogic().CardMaxLimitBreak(page.limit, page.add);
    EXPECT_NE(shown<UIPopupCardMaxLimitterController>(), nullptr) << "exactly the price of one step";
}

TEST_F(UIPopupCardMaxLimitterTest, AMissingBoxConfigurationRefusesWithANotice) {
    box({"300", "500", "50", ""});
    // 500 jewels pay for ten steps at 50, so the notice below cannot come from the balance.
    jewels(0, 500);
    Page page;
    SceneCardLogic().CardMaxLimitBreak(page.limit, page.add);
    EXPECT_EQ(NetworkTests::OpenDialogTexts(), std::vector<std::string>{"カードBOXを拡張できません。"});
    EXPECT_EQ(shown<UIPopupCardMaxLimitterController>(), nullptr);
}

TEST_F(UIPopupCardMaxLimitterTest, EachStepShowsTheJewelsAndTheBoxWithTheButtonsItAllows) {
    box({"290", "500", "50", "10"});
    // The size shown is the configured base plus the slots already bought: 290 + 10 gives the 300
    // that the labels start from.
    data().User().CardRefill = 10;
    jewels(20, 100);
    auto* popup = UIPopupCardMaxLimitterController::Create(nullptr);
    ASSERT_NE(popup, nullptr);
    const auto& view = *popup->view;
    UIPopupFramePrefab* frame = frameOf(*popup);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->TitleText(), "カードBOX拡張");
    EXPECT_EQ(frame->ButtonYesText(), "拡張する");
    EXPECT_EQ(text(view.textComment), "50ジュエルでカードBOXを10枠拡張できます。");
    EXPECT_EQ(text(view.textHaveJewel), "120");
    EXPECT_EQ(text(view.textCardMaxBefore), "300");
    // A null press stands for the popup as it opened, which lets the same checks run before the
    // first click.
    struct Step {
        void (UIPopupCardMaxLimitterController::*press)();
        const char* need;
        const char* after;
        bool plus;
        bool minus;
    };
    const Step start{nullptr, "0", "300", true, false};
    // The rows act on one popup and build on each other, so their order matters. The 120 jewels
    // (20 free, 100 paid) cover two steps at 50, while a third would need 150. Plus therefore goes
    // off at 320 slots, long before the ceiling of 500, and one minus turns it on again.
    for (const Step& s : {start, Step{&UIPopupCardMaxLimitterController::OnClickAdd, "50", "310", true, true},
                          Step{&UIPopupCardMaxLimitterController::OnClickAdd, "100", "320", false, true},
                          Step{&UIPopupCardMaxLimitterController::OnClickMinus, "50", "310", true, true}}) {
        if (s.press) {
            (popup->*s.press)();
        }
        EXPECT_EQ(text(view.textNeedJewel), s.need);
        EXPECT_EQ(text(view.textCardMaxAfter), s.after) << s.need;
        EXPECT_EQ(interactable(view.buttonPlus), s.plus) << s.need;
        EXPECT_EQ(interactable(view.buttonMinus), s.minus) << s.need;
        // Yes follows the chosen amount: it is off while the price is 0 and on from the first
        // step.
        EXPECT_EQ(frame->ButtonYes().IsInteractable(), std::string(s.need) != "0") << s.need;
        EXPECT_EQ(text(view.textCardMaxBefore), "300");
    }
}

TEST_F(UIPopupCardMaxLimitterTest, ABoxJustBelowTheCeilingOffersNoStepWhileThePageKeepsItsButton) {
    box({"495", "500", "50", "10"});
    // Ample jewels leave the ceiling as the one reason for plus to be off. The two checks below
    // differ on purpose: the popup tests the size after a step (495 + 10), the page tests the
    // present size.
    jewels(0, 1000);
    Page page;
    SceneCardLogic().CardMaxLimitBreak(page.limit, page.add);
    auto* popup = shown<UIPopupCardMaxLimitterController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(interactable(popup->view->buttonPlus)) << "505 would pass the ceiling";
    EXPECT_FALSE(Brevant::App::ClientData::CardUtil::isCardRefillMax()) << "495 is below 500";
}

TEST_F(UIPopupCardMaxLimitterTest, TheConfirmationShowsOnlyTheBalancesThePurchaseChanges) {
    box({"300", "500", "50", "10"});
    jewels(30, 100);
    struct Case {
        std::int32_t need;
        const char* freeAfter;
        bool paidShown;
        const char* paidAfter;
    };
    // Free jewels are spent before paid ones. A price of 50 takes all 30 free and 20 of the 100
    // paid, leaving 0 and 80. A price of 20 leaves 10 free and the paid balance untouched, so the
    // paid block is hidden although its label is still filled.
    for (const Case& c : {Case{50, "0", true, "80"}, Case{20, "10", false, "100"}}) {
        // The braces hold the price, the size before and the size after; the confirmation shows
        // them as given.
        auto* confirm = UIPopupCardMaxLimitterConfirmationController::Create({c.need, 300, 310}, nullptr);
        ASSERT_NE(confirm, nullptr);
        const auto& view = *confirm->view;
        EXPECT_EQ(text(view.textNeedJewel), std::to_string(c.need));
        EXPECT_EQ(text(view.textHaveJewel), "130");
        EXPECT_EQ(text(view.textFreeBefore), "30");
        EXPECT_EQ(text(view.textFeeAfter), c.freeAfter);
        EXPECT_TRUE(view.freeRoot->ActiveSelf());
        EXPECT_EQ(text(view.textChargeBefore), "100");
        EXPECT_EQ(text(view.textChargeAfter), c.paidAfter);
        EXPECT_EQ(view.chargeRoot->ActiveSelf(), c.paidShown) << c.need;
        EXPECT_EQ(text(view.textCardBefore), "300");
        EXPECT_EQ(text(view.textCardAfter), "310");
        frameOf(*confirm)->Close();
        ASSERT_TRUE(until([] { return NetworkTests::OpenDialogs().empty(); }));
    }
}

// Through both popups to the local server, which sells by the game's own configuration: 10 slots for 5
// jewels a step up to 500, from a box of 100.
TEST_F(UIPopupCardMaxLimitterTest, APurchaseTheServerTookSpendsByTheEstimateAndRefreshesThePage) {
    box({CardBoxFixture::GameBase, "500", "5", "10"});
    // The price of 5 is more than the free balance, so it takes the 3 free jewels and 2 of the 97
    // paid, which gives the 0 and 95 checked at the end.
    jewels(3, 97);
    Page page;
    SceneCardLogic().CardMaxLimitBreak(page.limit, page.add);
    auto* popup = shown<UIPopupCardMaxLimitterController>();
    ASSERT_NE(popup, nullptr);
    popup->OnClickAdd();
    frameOf(*popup)->OnClickYes();
    ASSERT_TRUE(until([] { return shown<UIPopupCardMaxLimitterConfirmationController>() != nullptr; }));
    auto* confirm = shown<UIPopupCardMaxLimitterConfirmationController>();
    EXPECT_EQ(text(confirm->view->textCardAfter), "110");
    frameOf(*confirm)->OnClickYes();
    // CardRefill holds the slots bought, not the size of the box: 10 here, on a base of 100, makes
    // the 110 on the page's label.
    ASSERT_TRUE(until([] { return data().User().CardRefill == 10; }));
    EXPECT_EQ(sentPayload("/api/card/refill")["jewelNum"], 5);
    EXPECT_FALSE(sentPayload("/api/card/refill")["clientVersion"].get<std::string>().empty());
    EXPECT_EQ(data().User().JewelFree(), 0u);
    EXPECT_EQ(data().User().Jewel(), 95u);
    EXPECT_EQ(page.limit->Text(), "/110");
    EXPECT_TRUE(page.add->IsInteractable());
    EXPECT_EQ(NetworkTests::OpenDialogTexts(), std::vector<std::string>{"カードBOXを拡張しました。"});
}

TEST_F(UIPopupCardMaxLimitterTest, ARefusedPurchaseChangesNothing) {
    box({CardBoxFixture::GameBase, "500", "5", "10"});
    jewels(0, 100);
    answer("/api/card/refill", {{"errors", error(4004)}});
    bool finished = false;
    auto* confirm = UIPopupCardMaxLimitterConfirmationController::Create({5, 100, 110}, [&] { finished = true; });
    ASSERT_NE(confirm, nullptr);
    frameOf(*confirm)->OnClickYes();
    // Without this wait the checks below would hold simply because no request had gone out yet.
    ASSERT_TRUE(until([] { return !sentPayload("/api/card/refill").is_null(); }));
    // That nothing happens cannot be polled for, so a fixed number of frames gives the error reply
    // time to be handled.
    Frames(30);
    EXPECT_FALSE(finished);
    EXPECT_EQ(data().User().CardRefill, 0);
    EXPECT_EQ(data().User().JewelTotal(), 100u);
}

}  // namespace CardBoxTests
}  // namespace
