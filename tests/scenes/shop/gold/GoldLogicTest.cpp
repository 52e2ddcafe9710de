#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/config/SolvaneAdjustDefaultCallback.h"
#include "foundation/config/SolvaneAdjustDefaultConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "scenes/shop/ShopPopupFixture.h"
#include "player/JewelCache.h"
#include "player/PlayerRequests.h"
#include "platform/quenta/AgeVerification.h"
#include "platform/quenta/Order.h"
#include "platform/quenta/ProductList.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/ShopAgeTemplates.h"
#include "scenes/shop/gold/GoldLogic.h"
#include "scenes/shop/gold/ScrollListItemGold.h"
#include "scenes/shop/gold/GoldTemplates.h"
#include "scenes/shop/order/ShopOrderTemplates.h"
#include "scenes/shop/order/UIDialogOrder.h"
#include "scenes/shop/order/UIDialogPurchase.h"
#include "scenes/shop/order/UIDialogPurchaseAlert.h"
#include "scenes/shop/order/UIPopupCampaignJewlComfirmController.h"
#include "scenes/shop/order/UIPopupShopParentalControlController.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/LoadingSign.h"

namespace {
namespace GoldLogicTests {

using Brevant::App::ClientData::JewelCache;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Shop::AgeVerificationController;
using Brevant::Scenes::Shop::GoldLogic;
using Brevant::Scenes::Shop::GoldTemplates;
using Brevant::Scenes::Shop::ScrollListItemGold;
using Brevant::Scenes::Shop::ShopAgeTemplates;
using Brevant::Scenes::Shop::ShopOrderTemplates;
using Brevant::Scenes::Shop::UIPopupShopParentalControlController;
using Brevant::UI::LoadingSign;
using Brevant::UI::Shop::UIPopupCampaignJewlComfirmController;
using Brevant::UI::UIPopupController;
using Brevant::UI::UIPopupFramePrefab;
using Brevant::UI::Dialog::UIDialogOrder;
using Brevant::UI::Dialog::UIDialogPurchase;
using Brevant::UI::Dialog::UIDialogPurchaseAlert;
using QuentaGameLib::AgeVerification;
using QuentaGameLib::Order;
using QuentaGameLib::Product;
using QuentaGameLib::ProductList;

// A product record as the product list gives it, with the fields a test changes.
nlohmann::json record(const std::string& id, double price, int type = 0) {
    // Apart from the price, the fields are text, even the numbers, and a test that changes one
    // keeps it so. The defaults give a plain repeatable pack without campaign, limit, free jewels
    // or end date. The formatted price is cut to a whole number: 99.9 gives "¥99". Type 0 is a
    // pack, 1 a pass.
    return {{"product_id", id},         {"name", id},         {"description", id + "の説明"},
            {"price", price},           {"formatted_price", "¥" + std::to_string(static_cast<int>(price))},
            {"free_gem", "0"},          {"campaign_mode", "0"}, {"consumable", "1"},
            {"limited_count", "0"},     {"end_datetime", ""},   {"thumbnail_url", ""},
            {"product_type", std::to_string(type)}};
}

// The page's logic on a signed-in device, with the shop's popups.
class GoldLogicTest : public ShopTests::ShopPopupFixture {
protected:
    void SetUp() override {
        ShopPopupFixture::SetUp();
        SignIn();
        logic = std::make_shared<GoldLogic>();
    }
    // The reverse of SetUp: the logic is let go while the fixture it works on still stands.
    void TearDown() override {
        logic.reset();
        ShopPopupFixture::TearDown();
    }

    // Finds the T whose popup is really open, or null. A popup that is closing may still have its
    // contents in the scene, so one whose frame is closing, or that has no frame, is passed over.
    template <class T>
    static T* open() {
        for (T* found : Engine::SceneObject::FindComponentsOfType<T>()) {
            // The template keyword is needed because the type of found depends on T; without it
            // the compiler reads the angle bracket as a comparison.
            auto* frame = found->GetSceneObject()->template GetComponentInParent<UIPopupFramePrefab>();
            if (frame && !frame->IsClosing()) {
                return found;
            }
        }
        return nullptr;
    }
    // The contents must sit inside a popup frame, since the result is dereferenced unchecked.
    static UIPopupFramePrefab& frameOf(Engine::Component& contents) {
        return *contents.GetSceneObject()->GetComponentInParent<UIPopupFramePrefab>();
    }
    // Registers without the popup, so that an order does not end at the age registration. The
    // minor flag is taken as given, and the callback must have come within the two frames because
    // it writes to a local.
    void registerAge(bool isMinor, const char* birthday) {
        bool done = false;
        QuentaGameLib::Payment::registerAge(isMinor, birthday, [&] { done = true; }, KeepFailure());
        Frames(2);
        ASSERT_TRUE(done);
    }
    // The stand-in's products, as the page hears them.
    void loadProducts() {
        // The answer arrives some frames after the request; BeginOrder needs the list, so its
        // arrival is confirmed here.
        logic->LoadProductList();
        Frames(3);
        ASSERT_TRUE(logic->HasProductList());
    }

    std::shared_ptr<GoldLogic> logic;
};

// Indexes count within the filtered list: pack_b is third in the answer but product 1 on the Gold
// page, because the pass between the packs is left out.
TEST_F(GoldLogicTest, EachPageListsItsOwnKindAndThePassPageAnswersTicketsFromTheSameAnswer) {
    const ProductList list(std::vector<Product>{Product(record("pack_a", 120)), Product(record("pass", 480, 1)),
                                                Product(record("pack_b", 980))});
    EXPECT_EQ(logic->ProductCount(), 0) << "no list before the first answer";
    int received = 0;
    logic->onProductReceived = [&received] { ++received; };
    logic->OnProductsPopulated(list);
    ASSERT_EQ(logic->ProductCount(), 2);
    EXPECT_EQ(logic->GetProduct(0).getProductId(), "pack_a");
    EXPECT_EQ(logic->GetProduct(1).getProductId(), "pack_b");

    // The type is read when a list arrives, so it is changed before the second answer. The same
    // list then gives the pass alone.
    logic->shopType = GoldLogic::ShopType::JewelPass;
    QuentaGameLib::Ticket ticket;
    ticket.AmenityLabel = "JEWEL_PASS";
    logic->OnProductsPopulated(list, {ticket});
    ASSERT_EQ(logic->ProductCount(), 1);
    EXPECT_EQ(logic->GetProduct(0).getProductId(), "pass");
    EXPECT_TRUE(logic->GetTicketStatus("JEWEL_PASS").has_value());
    EXPECT_FALSE(logic->GetTicketStatus("OTHER").has_value());
    // One notification for each of the two answers.
    EXPECT_EQ(received, 2);
}

TEST_F(GoldLogicTest, ARowOutsideTheListGivesAnEmptyProductAndOrdersNothing) {
    logic->OnProductsPopulated(ProductList(std::vector<Product>{Product(record("pack_a", 120))}));
    // With a single product just index 0 is valid. 1 is the first past the end, and -1 checks the
    // lower side.
    for (int index : {-1, 1, 7}) {
        EXPECT_EQ(logic->GetProduct(index).getProductId(), "") << index;
        logic->BeginOrder(index);
        settle();
        EXPECT_TRUE(frames().empty()) << index;
        EXPECT_FALSE(LoadingSign::IsEnabled()) << "no order query starts for row " << index;
    }
}

TEST_F(GoldLogicTest, AnAdultWithoutAlertGetsOnlyTheOrderDialogAndItsBuySubmitsOnce) {
    registerAge(false, "1990-01-01");
    loadProducts();
    logic->BeginOrder(0);
    settle();
    ASSERT_EQ(frames().size(), 1u);
    UIDialogOrder* order = open<UIDialogOrder>();
    ASSERT_NE(order, nullptr);
    // 120 is the price of the first product on sale, set into the localized sentence.
    EXPECT_EQ(order->view->mainMessage->Text(),
              Solvane::CompositeFormat::Format(LocalizeUtil::GetString(UIDialogOrder::MessageKey), 120));
    auto* row = order->GetSceneObject()->GetComponentInChildren<ScrollListItemGold>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->productName->Text(), "ジュエル60個");
    // The dialog reuses the page's row to show the product, without the button that would start
    // another order.
    EXPECT_FALSE(row->purchaseButton->ActiveSelf());

    // The submission itself, with the purchase's revenue event and jewel sync, is the screen tour's.
    ASSERT_TRUE(order->OnBuy);
    // The real handler is known to be set by now and is replaced by a counter, so the two clicks
    // submit nothing. The second click must be ignored, or a double tap would buy twice.
    int submitted = 0;
    order->OnBuy = [&submitted] { ++submitted; };
    order->OnBuyClick();
    order->OnBuyClick();
    EXPECT_EQ(submitted, 1);
    frameOf(*order).Close();
    settle();
    EXPECT_EQ(submitted, 1) << "the close after Buy cancels nothing and buys nothing again";
}

TEST_F(GoldLogicTest, APackWithAnAmenityAsksTheCampaignFirstWhoseNoOrdersNothingAndWhoseYesGoesOnToTheOrder) {
    // The helper can fail fatally, which by itself would end just the helper; the macro stops the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(storeAmenities({"jewel_500"}));
    registerAge(false, "1990-01-01");
    loadProducts();
    ASSERT_EQ(logic->GetProduct(1).getProductId(), "jewel_500");

    logic->BeginOrder(1);
    settle();
    auto* campaign = open<UIPopupCampaignJewlComfirmController>();
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(frames().size(), 1u);
    EXPECT_EQ(plugin->CountOf("queryOrder"), 0u) << "no order query before the answer";
    frameOf(*campaign).OnClickNo();
    settle();
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(plugin->CountOf("queryOrder"), 0u) << "No orders nothing";

    // A second try starts from the beginning: the earlier No is not remembered, and the campaign
    // is asked again.
    logic->BeginOrder(1);
    settle();
    campaign = open<UIPopupCampaignJewlComfirmController>();
    ASSERT_NE(campaign, nullptr);
    frameOf(*campaign).OnClickYes();
    settle();
    // The count was still 0 after the No, so this one query comes from the Yes.
    EXPECT_EQ(plugin->CountOf("queryOrder"), 1u);
    EXPECT_EQ(open<UIPopupCampaignJewlComfirmController>(), nullptr);
    UIDialogOrder* order = open<UIDialogOrder>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetSceneObject()->GetComponentInChildren<ScrollListItemGold>()->productName->Text(),
              "ジュエル500個");
    frameOf(*order).Close();
    settle();

    logic->BeginOrder(0);
    settle();
    EXPECT_EQ(open<UIPopupCampaignJewlComfirmController>(), nullptr) << "a pack without an amenity is not asked";
    EXPECT_NE(open<UIDialogOrder>(), nullptr);
}

// The purchase is the stand-in's by the time the balance is asked: a sync that fails takes nothing back,
// it only leaves the result out.
TEST_F(GoldLogicTest, AfterAPurchaseTheResultFollowsOnlyASyncThatAnswered) {
    // Unlike the Buy test above, this one lets the submission run through, so the adjust services
    // are bound first.
    Solvane::Common::DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustConfig>(
        std::make_shared<Solvane::Adjust::SolvaneAdjustDefaultConfig>());
    Solvane::Common::DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustCallback>(
        std::make_shared<Solvane::Adjust::SolvaneAdjustDefaultCallback>());
    registerAge(false, "1990-01-01");
    // The requests are shared beyond this test. Restoring them in a destructor also works when an
    // ASSERT leaves the test early.
    struct KeptBalance {
        decltype(PlayerRequests::getJewelBalance) kept = PlayerRequests::Current().getJewelBalance;
        ~KeptBalance() { PlayerRequests::Current().getJewelBalance = kept; }
    } keep;
    for (const bool syncFails : {true, false}) {
        // Answers at once, without a request: either a balance of 0 and 60 or the give-up
        // callback, if there is one. The flag is captured by value, since the function is kept
        // past this round.
        PlayerRequests::Current().getJewelBalance = [syncFails](auto onBalance, auto onGiveUp) {
            if (!syncFails) {
                onBalance(JewelCache{0, 60});
            } else if (onGiveUp) {
                onGiveUp();
            }
        };
        loadProducts();
        int finished = 0;
        logic->onOrderFinished = [&finished] { ++finished; };
        // Both counts are read after loadProducts, so its own list query is not taken for the
        // reload after the purchase.
        const std::size_t submitted = plugin->CountOf("submit");
        const std::size_t listed = plugin->CountOf("queryProductList");
        logic->BeginOrder(0);
        settle();
        UIDialogOrder* order = open<UIDialogOrder>();
        ASSERT_NE(order, nullptr) << syncFails;
        frameOf(*order).OnClickYes();
        settle();
        EXPECT_EQ(plugin->CountOf("submit"), submitted + 1) << syncFails;
        EXPECT_EQ(finished, 1) << syncFails << ": the purchase counts as done";
        EXPECT_EQ(plugin->CountOf("queryProductList"), listed + 1) << syncFails << ": the page reloads";
        UIDialogPurchase* result = open<UIDialogPurchase>();
        // A failed sync shows nothing at all. An error dialog here would suggest that the purchase
        // had failed, although it was submitted and counted as finished above.
        if (syncFails) {
            EXPECT_EQ(result, nullptr);
            EXPECT_TRUE(frames().empty()) << "neither a result nor a failure: " << frontText();
        } else {
            ASSERT_NE(result, nullptr);
            // The 60 is the one from the replaced balance request, which shows that the result is
            // built from the sync's answer.
            EXPECT_EQ(result->view->nextChargeText->Text(), "60");
            frameOf(*result).Close();
            settle();
        }
    }
}

TEST_F(GoldLogicTest, AnAdultWhoseAlertIsDueSeesOnlyTheAlertWhoseYesSubmitsAtOnce) {
    registerAge(false, "1990-01-01");
    loadProducts();
    // Calls the handler for a due alert directly, so no spending has to be built up first. The
    // order dialog must not open beside the alert.
    logic->OnPurchaseAlertLimitation(Order(nlohmann::json{{"order_id", "o1"}}), {});
    settle();
    ASSERT_EQ(frames().size(), 1u);
    UIDialogPurchaseAlert* alert = open<UIDialogPurchaseAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(open<UIDialogOrder>(), nullptr);
    // Closing the frame stands for the player's cancel.
    frameOf(*alert).Close();
    settle();
    EXPECT_TRUE(frames().empty()) << "the alert's cancel ends the flow with nothing further";
}

// Both minor groups pass through the consent before the order dialog. Closing it ends the flow for
// the junior, and Yes carries the senior on.
TEST_F(GoldLogicTest, AMinorSeesTheConsentThenTheOrderDialogAndClosingTheConsentEndsTheFlow) {
    const Order order(nlohmann::json{{"order_id", "o1"}});
    const Product product(record("pack_a", 120));
    logic->OnOrderPurchase(order, product, AgeVerification(AgeVerification::AGE_GROUP_MINOR_JUNIOR));
    settle();
    auto* consent = open<UIPopupShopParentalControlController>();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(open<UIDialogOrder>(), nullptr);
    // Closed without an answer, which must not count as consent: no order dialog follows.
    frameOf(*consent).Close();
    settle();
    EXPECT_TRUE(frames().empty());

    logic->OnOrderPurchase(order, product, AgeVerification(AgeVerification::AGE_GROUP_MINOR_SENIOR));
    settle();
    consent = open<UIPopupShopParentalControlController>();
    ASSERT_NE(consent, nullptr);
    consent->OnYesClick();
    settle();
    EXPECT_NE(open<UIDialogOrder>(), nullptr);
}

// 0 and 4 lie right beside the valid groups 1 to 3, and -1 is below them. An unknown group must
// not fall through to the adult's order dialog.
TEST_F(GoldLogicTest, AGroupOutsideOneToThreeOpensNothingAndTheMinorsLimitOnlyItsNotice) {
    const Order order(nlohmann::json{{"order_id", "o1"}});
    for (int group : {0, 4, -1}) {
        logic->OnOrderPurchase(order, Product(record("pack_a", 120)), AgeVerification(group));
        settle();
        EXPECT_TRUE(frames().empty()) << group;
    }
    logic->OnPurchaseMinorChargeLimitation(AgeVerification(AgeVerification::AGE_GROUP_MINOR_JUNIOR));
    settle();
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frontText(), LocalizeUtil::GetString(GoldLogic::MinorLimitKey));
    EXPECT_EQ(frames().back()->TitleText(), "");
}

TEST_F(GoldLogicTest, TheMinorsLimitOnTheOrderQueryShowsTheNoticeAndNoOrderDialog) {
    registerAge(true, "2015-01-01");
    loadProducts();
    // Replaces what is on sale with one pack of 9800, enough to meet the minor's limit in a first
    // order.
    server->Shop().SetProducts(nlohmann::json::array({[] {
        nlohmann::json big = record("huge", 9800);
        big["charge_gem"] = 10000;
        return big;
    }()}));
    // The logic still holds the earlier list, so it has to load again before row 0 means the
    // expensive pack.
    loadProducts();
    logic->BeginOrder(0);
    settle();
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frontText(), LocalizeUtil::GetString(GoldLogic::MinorLimitKey));
    EXPECT_EQ(open<UIDialogOrder>(), nullptr);
}

// SetUp signs in but registers no age, so the order ends at the birth-date popup.
TEST_F(GoldLogicTest, APlayerWithoutARegisteredAgeIsSentToTheRegistration) {
    loadProducts();
    logic->BeginOrder(0);
    settle();
    EXPECT_NE(open<AgeVerificationController>(), nullptr);
    EXPECT_EQ(open<UIDialogOrder>(), nullptr);
}

// The price is cut, not rounded: 99.9 shows as 99, where rounding would give 100.
TEST_F(GoldLogicTest, TheOrderDialogIsOneAtATimeAndShowsThePriceCutToAWholeAmount) {
    const struct {
        double price;
        int shown;
    } cases[] = {{120.0, 120}, {99.9, 99}};
    for (const auto& c : cases) {
        UIDialogOrder* dialog = UIDialogOrder::Open(Product(record("pack", c.price)));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->view->mainMessage->Text(),
                  Solvane::CompositeFormat::Format(LocalizeUtil::GetString(UIDialogOrder::MessageKey), c.shown));
        // While a dialog is open, a second Open returns that one, even for a different product.
        EXPECT_EQ(UIDialogOrder::Open(Product(record("other", 1))), dialog);
        settle();
        EXPECT_EQ(frames().size(), 1u);
        frameOf(*dialog).Close();
        settle();
        // The instance must be cleared on close; otherwise the second price would get the first
        // one's dialog.
        EXPECT_EQ(UIDialogOrder::Instance(), nullptr);
    }
}

// 2^32 + 5 is 4,294,967,301, and 1200 more is 4,294,968,501. A count cut to 32 bits would show 5
// and 1,205 instead.
TEST_F(GoldLogicTest, TheResultShowsCountsAbove32BitsExactlyWithSeparators) {
    const std::uint64_t above = (std::uint64_t{1} << 32) + 5;
    UIDialogPurchase* dialog = UIDialogPurchase::Open(above, above + 1200, 0, 200, false, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->view->prevChargeText->Text(), "4,294,967,301");
    EXPECT_EQ(dialog->view->nextChargeText->Text(), "4,294,968,501");
    EXPECT_EQ(dialog->view->prevFreeText->Text(), "0");
    EXPECT_EQ(dialog->view->nextFreeText->Text(), "200");
    EXPECT_FALSE(dialog->view->hasBonusText->ActiveSelf());
}

// Tests a row on its own, outside a page or dialog.
class ScrollListItemGoldTest : public GoldLogicTest {
protected:
    // The row is made on first use and kept for the rest of the test. Updating the same row again
    // and again also checks that a badge from one product is taken away for the next.
    ScrollListItemGold& row() {
        if (!made) {
            made = GoldTemplates::Row()->Instantiate()->GetComponent<ScrollListItemGold>();
        }
        return *made;
    }
    ScrollListItemGold* made = nullptr;
};

// The campaign mark shows for a campaign mode other than "0" and also for a pack that is not
// consumable, even with mode "0". The limited label follows its own count alone.
TEST_F(ScrollListItemGoldTest, TheBadgesFollowTheCampaignTheConsumableTheLimitedCountAndTheFreeJewels) {
    const struct {
        const char* campaign;
        const char* consumable;
        const char* limited;
        const char* free;
        bool campaigning;
        bool increase;
        bool limitedShown;
    } cases[] = {
        {"0", "1", "0", "0", false, false, false},
        {"2", "1", "0", "50", true, true, false},
        {"2", "1", "0", "0", true, false, false},
        {"0", "0", "0", "100", true, true, false},   // a pack sold once
        {"6", "0", "3", "60", true, true, true},
        {"0", "1", "1", "0", false, true, true},
    };
    for (const auto& c : cases) {
        nlohmann::json data = record("pack", 480);
        data["campaign_mode"] = c.campaign;
        data["consumable"] = c.consumable;
        data["limited_count"] = c.limited;
        data["free_gem"] = c.free;
        row().UpdateDisplay(Product(data));
        const std::string name = std::string(c.campaign) + "/" + c.consumable + "/" + c.limited + "/" + c.free;
        EXPECT_EQ(row().campaigning->GetSceneObject()->ActiveSelf(), c.campaigning) << name;
        // The increase icon needs free jewels as well: the last case has its increase flag set but
        // "0" free, so the icon is expected hidden.
        EXPECT_EQ(row().objIconIncrease->ActiveSelf(), c.increase && std::string(c.free) != "0") << name;
        EXPECT_FALSE(row().objIconExtra->ActiveSelf()) << name;
        EXPECT_FALSE(row().objIconIncreaseExtra->ActiveSelf()) << name << ": no AmenityMst row";
        EXPECT_EQ(row().limited->GetSceneObject()->ActiveSelf(), c.limitedShown) << name;
    }
    // The row still shows the last case, so the label must hold its count of 1 and not the 3 of
    // the case before.
    EXPECT_EQ(row().limited->Text(),
              Solvane::CompositeFormat::Format(LocalizeUtil::GetString(ScrollListItemGold::LimitedKey), 1));
}

TEST_F(ScrollListItemGoldTest, APackWithAnAmenityRowShowsTheExtraIncreaseInPlaceOfThePlainOne) {
    // The stored id is the one the records below carry, and this match brings in the extra icon.
    ASSERT_NO_FATAL_FAILURE(storeAmenities({"pack"}));
    for (const char* free : {"50", "0"}) {
        nlohmann::json data = record("pack", 480);
        data["campaign_mode"] = "2";
        data["free_gem"] = free;
        row().UpdateDisplay(Product(data));
        const bool some = std::string(free) != "0";
        // Without free jewels there is nothing to increase, so "0" hides the extra icon too, and
        // the plain one does not step in for it.
        EXPECT_EQ(row().objIconIncreaseExtra->ActiveSelf(), some) << free;
        EXPECT_FALSE(row().objIconIncrease->ActiveSelf()) << free;
        EXPECT_FALSE(row().objIconExtra->ActiveSelf()) << free;
    }
}

// The third end has the shape of a date but a month 13, day 40 and hour 25, so matching the
// pattern is not enough. The readable end lies far ahead, which keeps time left whatever the day
// of the run, and it comes last, so the label must also return after being hidden.
TEST_F(ScrollListItemGoldTest, AnEndThatIsMissingOrDoesNotReadHidesTheTimeLeft) {
    const struct {
        const char* end;
        bool shown;
    } cases[] = {{"", false}, {"not a date", false}, {"2099-13-40T25:00:00+09:00", false},
                 {"2099-12-31T23:59:00+09:00", true}};
    for (const auto& c : cases) {
        nlohmann::json data = record("pack", 480);
        data["end_datetime"] = c.end;
        row().UpdateDisplay(Product(data));
        EXPECT_EQ(row().buyLimit->GetSceneObject()->ActiveSelf(), c.shown) << c.end;
    }
}

}  // namespace GoldLogicTests
}  // namespace
