#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/config/SolvaneAdjustDefaultCallback.h"
#include "foundation/config/SolvaneAdjustDefaultConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/time/ServerTime.h"
#include "platform/attribution/AttributionService.h"
#include "platform/attribution/LocalAttributionService.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/AgeVerificationLogic.h"
#include "scenes/shop/age/UIDialogConfirmAgeVerification.h"
#include "scenes/shop/order/UIDialogOrder.h"
#include "scenes/shop/order/UIDialogPurchase.h"
#include "scenes/shop/order/UIPopupShopParentalControlController.h"
#include "framework/payment/JewelRequest.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "platform/quenta/TransactionHistory.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupFixture.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/jewelpass/JewelPassController.h"
#include "scenes/shop/jewelpass/JewelPassNoticeController.h"
#include "foundation/text/LocalizeUtil.h"
#include "platform/quenta/LocalShop.h"
#include "scenes/shop/passbook/PassbookController.h"
#include "scenes/shop/passbook/ScrollListItemPassbook.h"
#include "support/ScopedTimeZone.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/LoadingSign.h"

namespace {
namespace ShopControllerTests {

using Brevant::App::ClientData::PlayerRequests;
using Brevant::Scenes::Shop::GoldController;
using Brevant::Scenes::Shop::JewelPassController;
using Brevant::Scenes::Shop::PassbookController;
using Brevant::UI::LoadingSign;
using Brevant::UI::ShopController;
using ShopType = ShopController::ShopType;

// The shop popup on a signed-in device of the payment stand-in, its balance synchronised as the game does.
class ShopControllerTest : public ShopTests::ShopPopupFixture {
protected:
    void SetUp() override {
        ShopPopupFixture::SetUp();
        SignIn();
        // The shop's balance sync goes through this hook, so here it reaches the payment service
        // and shows up as queryBalance in the call log. The payment error itself is dropped; the
        // caller learns that the request was given up, and the check allows for a caller that
        // passed no handler.
        PlayerRequests::Current().getJewelBalance = [](auto onBalance, PlayerRequests::OnError onGiveUp) {
            Brevant::Core::Payment::JewelRequest::GetBalance(std::move(onBalance), [onGiveUp](const auto&) {
                if (onGiveUp) {
                    onGiveUp();
                }
            });
        };
    }
    void TearDown() override {
        // The hook sits in the shared PlayerRequests and would otherwise stay in place after this
        // test.
        PlayerRequests::Current().getJewelBalance = nullptr;
        ShopPopupFixture::TearDown();
    }

    // Dereferences the instance unchecked, so a shop must be open; after a close, ask
    // ShopController::IsOpen() instead.
    static ShopController& shop() { return *ShopController::Instance(); }
    template <class T>
    static T& page() {
        // Pages that have not started are found too, which lets a test assert that a page is still
        // idle.
        return *shop().GetSceneObject()->GetComponentInChildren<T>();
    }
    // The calls to the payment service since the mark, by method.
    std::vector<std::string> callsSince(std::size_t mark) const {
        // The mark is the log's size at an earlier moment: with a mark of 4 and 6 calls logged,
        // the names of calls 4 and 5 come back, in order.
        std::vector<std::string> names;
        for (std::size_t i = mark; i < plugin->Calls().size(); ++i) {
            names.push_back(plugin->Calls()[i].method);
        }
        return names;
    }
};

TEST_F(ShopControllerTest, EachOpenerShowsItsPageOnceRestoredSyncedAndTheFirstHistoryPageIsThere) {
    struct Case {
        ShopController* (*open)(ShopController::DidClose);
        ShopType shows;
        bool goldStarted;
        bool passStarted;
        std::vector<std::string> calls;
    };
    // The restore comes first, since it can still change the balance read after it. Then comes the
    // opened page's own query, and the first history page. The pass page also lists products,
    // after the history.
    const std::vector<std::string> jewels{"restorePurchaseTransaction", "queryBalance", "queryProductList",
                                          "queryHistory"};
    const Case cases[] = {
        {&ShopController::OpenShop, ShopType::Gold, true, false, jewels},
        {&ShopController::OpenPassbookToGold, ShopType::PassbookToGold, true, false, jewels},
        {&ShopController::OpenJewelPass, ShopType::JewelPass, false, true,
         {"restorePurchaseTransaction", "queryBalance", "queryTicketStatus", "queryHistory", "queryProductList"}},
    };
    for (const Case& c : cases) {
        const std::size_t mark = plugin->Calls().size();
        // Null means that this call opened the shop; with one already open the opener returns that
        // one.
        EXPECT_EQ(c.open(nullptr), nullptr);
        settle();
        ASSERT_TRUE(ShopController::IsOpen());
        EXPECT_EQ(shop().ShownType(), c.shows);
        EXPECT_EQ(frames().back()->TitleText(), ShopController::TitleOf(c.shows));
        EXPECT_EQ(page<GoldController>().IsStarted(), c.goldStarted);
        EXPECT_EQ(page<JewelPassController>().IsStarted(), c.passStarted);
        EXPECT_TRUE(page<PassbookController>().isInitialized);
        EXPECT_FALSE(LoadingSign::IsEnabled());
        EXPECT_EQ(callsSince(mark), c.calls);
        // Without this close the next round's opener would find the shop still open and return it.
        frames().back()->Close();
        settle();
        EXPECT_FALSE(ShopController::IsOpen());
    }
}

TEST_F(ShopControllerTest, ASecondOpenReturnsTheFirstPopupAndOnlyTheFirstOpenerHearsTheClose) {
    std::vector<std::string> heard;
    EXPECT_EQ(ShopController::OpenShop([&heard](std::uint64_t total) { heard.push_back("first " + std::to_string(total)); }),
              nullptr);
    ShopController* first = ShopController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ShopController::OpenJewelPass([&heard](std::uint64_t) { heard.push_back("second"); }), first);
    EXPECT_EQ(frames().size(), 1u);
    // Closed at once, before the start-up's sync has told any total.
    first->OnCloseButtonClicked();
    // There is no settle() before this check, so the close callback has to run inside the click
    // itself. The list also proves that the second opener's callback was dropped, not queued.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0"}));
    // Lets the interrupted start-up run out while `heard`, which the callback refers to, still
    // exists.
    settle();
}

TEST_F(ShopControllerTest, RestoredOrdersCountAndEachFinishedOrderReloadsTheFirstHistoryPage) {
    // The order is left unfinished before the shop opens, so the start-up's restore completes it:
    // its 60 jewels reach the balance and it becomes the one entry of the history.
    server->Shop().LeaveUnfinished(QuentaGameLib::Payment::getUUID(), "jewel_60");
    // Empty until the callback runs, so a callback that is never called differs from one that
    // reports 0.
    std::optional<std::uint64_t> closedWith;
    ShopController::OpenShop([&closedWith](std::uint64_t total) { closedWith = total; });
    settle();
    ASSERT_EQ(shop().ShownType(), ShopType::Gold) << "the restore's answer goes on to the sync";
    EXPECT_EQ(shop().CurrentGold(), 60u);
    EXPECT_EQ(shop().view->chargeText->Text(), "60");
    EXPECT_EQ(page<PassbookController>().context().TransactionCount(), 1);

    const std::size_t mark = plugin->Calls().size();
    // Calls the finished-order callback directly, without a purchase, so the history request is
    // the one call it may cause.
    page<GoldController>().context().onOrderFinished();
    settle();
    EXPECT_EQ(callsSince(mark), std::vector<std::string>{"queryHistory"});
    frames().back()->Close();
    settle();
    EXPECT_EQ(closedWith, 60u);
}

TEST_F(ShopControllerTest, APageTheOpeningDidNotStartStartsOnItsFirstShowing) {
    ShopController::OpenJewelPass(nullptr);
    settle();
    ASSERT_EQ(shop().ShownType(), ShopType::JewelPass);
    ASSERT_FALSE(page<GoldController>().IsStarted());
    // The opening went to the pass page and left the gold page idle, so this switch has to start
    // it before it can list products.
    shop().OnChangeShopTypeToGold();
    settle();
    EXPECT_EQ(shop().ShownType(), ShopType::Gold);
    EXPECT_TRUE(page<GoldController>().IsInitialized()) << "the products are listed";
    EXPECT_EQ(frames().back()->TitleText(), ShopController::TitleOf(ShopType::Gold));
    // By now the gold and pass pages have started and the history's first page was loaded at the
    // opening, so the two switches below have nothing left to request.
    const std::size_t mark = plugin->Calls().size();
    shop().OnChangeShopTypeToPassbookJewel();
    shop().OnChangeShopTypeToJewelPass();
    settle();
    EXPECT_TRUE(callsSince(mark).empty()) << "a switch sends nothing";
    // A value outside the known pages gets an empty title.
    EXPECT_EQ(ShopController::TitleOf(static_cast<ShopType>(7)), "");
}

TEST_F(ShopControllerTest, DestroyingThePopupWhileItStartsStopsTheStartUp) {
    ShopController::OpenShop(nullptr);
    // There is no settle() after the open, so the start-up is still under way when the whole frame
    // around the shop is destroyed. What remains of it must not touch the dead popup, and the
    // loading sign must still go away.
    Engine::Destroy(ShopController::Instance()->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->GetSceneObject());
    settle();
    EXPECT_FALSE(ShopController::IsOpen());
    EXPECT_FALSE(LoadingSign::IsEnabled());
    EXPECT_EQ(ShopController::OpenShop(nullptr), nullptr) << "a new shop opens";
    settle();
    EXPECT_EQ(shop().ShownType(), ShopType::Gold);
}

TEST_F(ShopControllerTest, TheHistoryPagesByTwentyAndAPageReadBeforeComesBackWithoutARequest) {
    // One order more than a page holds: the first page shows 20 and the second shows 1, which is
    // the smallest case that needs a next button.
    for (int i = 0; i < 21; ++i) {
        server->Shop().LeaveUnfinished(QuentaGameLib::Payment::getUUID(), "jewel_60");
    }
    ShopController::OpenPassbookToGold(nullptr);
    settle();
    ASSERT_EQ(shop().ShownType(), ShopType::PassbookToGold);
    PassbookController& history = page<PassbookController>();
    // The view shows and hides these roots by their horizontal scale: 1 is shown, 0 is hidden and
    // -1 is shown mirrored.
    const auto scaleX = [](const Engine::Ref<Engine::Transform>& root) { return root->LocalScale().x; };
    EXPECT_EQ(history.context().TransactionCount(), 20);
    EXPECT_EQ(history.view->currentPageText->Text(), "1");
    EXPECT_EQ(scaleX(history.view->nextButtonRoot), 1.0f);
    EXPECT_EQ(scaleX(history.view->prevButtonRoot), 0.0f);
    EXPECT_EQ(scaleX(history.view->passbookObjectsToGold), 1.0f);
    EXPECT_EQ(scaleX(history.view->passbookObjectsToJewelPass), 0.0f);

    std::size_t mark = plugin->Calls().size();
    history.OnNextButtonClicked();
    settle();
    ASSERT_EQ(callsSince(mark), std::vector<std::string>{"queryHistory"});
    // The arguments are the offset and the page size: the first page asks for 0 and 20, the second
    // for 20 and 20.
    EXPECT_EQ(plugin->Calls().back().arguments, (std::vector<std::string>{"20", "20"}));
    EXPECT_EQ(history.view->currentPageText->Text(), "2");
    EXPECT_EQ(history.context().TransactionCount(), 1);
    EXPECT_EQ(scaleX(history.view->prevButtonRoot), -1.0f) << "the next button's graphic mirrored";
    EXPECT_EQ(scaleX(history.view->nextButtonRoot), 0.0f);

    // A fresh mark leaves the second page's request out, so an empty list proves that page one
    // came back from what was kept.
    mark = plugin->Calls().size();
    history.OnPrevButtonClicked();
    settle();
    EXPECT_TRUE(callsSince(mark).empty());
    EXPECT_EQ(history.view->currentPageText->Text(), "1");
    EXPECT_EQ(history.context().TransactionCount(), 20);
}

// A row needs neither shop nor payment service, so the plain engine fixture is enough.
class ScrollListItemPassbookTest : public TestSupport::EngineFixture {};

TEST_F(ScrollListItemPassbookTest, ARowShowsTheMovementOnTheDevicesClockWithSignedCounts) {
    TestSupport::ScopedTimeZone utc("UTC");
    struct Case {
        const char* date;
        int charge;
        int free;
        const char* day;
        const char* time;
        const char* charged;
        const char* freed;
    };
    // On a UTC clock 12:00+09:00 becomes 03:00 the same day, while 08:30+09:00 becomes 23:30 the
    // day before, here in the previous month. Gains carry a plus sign and zero carries none. A
    // date that does not parse leaves day and time empty but keeps the counts.
    const Case cases[] = {
        {"2019-04-01T12:00:00+09:00", 1200, 0, "2019/04/01", "03:00", "+1,200", "0"},
        {"2019-04-01T08:30:00+09:00", 0, -50, "2019/03/31", "23:30", "0", "-50"},
        {"not a date", 5, 1, "", "", "+5", "+1"},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Row");
        auto* row = object->AddComponent<Brevant::Scenes::Shop::ScrollListItemPassbook>();
        // The row is built without its template, so its five text fields are wired by hand before
        // UpdateDisplay writes to them.
        for (auto* text : {&row->date, &row->time, &row->charge, &row->free, &row->reason}) {
            *text = Engine::SceneObject::Create("Text", object->GetTransform())->AddComponent<Engine::TextWidget>();
        }
        row->UpdateDisplay(QuentaGameLib::Transaction(nlohmann::json{{"date", c.date}, {"reason", "why"},
            {"balance_change_charge", std::to_string(c.charge)}, {"balance_change_free", std::to_string(c.free)}}));
        EXPECT_EQ(row->date->Text(), c.day) << c.date;
        EXPECT_EQ(row->time->Text(), c.time) << c.date;
        EXPECT_EQ(row->charge->Text(), c.charged) << c.date;
        EXPECT_EQ(row->free->Text(), c.freed) << c.date;
        EXPECT_EQ(row->reason->Text(), "why");
        Engine::Destroy(object);
    }
}

TEST_F(ShopControllerTest, AFailedRestoreIsOfferedAgainAndItsRetryShowsTheAskedPage) {
    // The failure hits one call, so the retry below gets through.
    plugin->InjectFailure("restorePurchaseTransaction", QuentaGameLib::LocalShop::UnknownOrder,
                          QuentaGameLib::ErrorLevelType::Warning);
    ShopController::OpenPassbookToGold(nullptr);
    settle();
    ASSERT_EQ(frames().size(), 2u) << "the payment error over the shop";
    // No page counts as shown until the start-up has passed the restore.
    EXPECT_EQ(shop().ShownType(), std::nullopt);
    EXPECT_FALSE(LoadingSign::IsEnabled());
    // Closing the error does not bring back the shop alone: the question whether to retry takes
    // its place, so the frame count stays at 2.
    frames().back()->Close();
    settle();
    ASSERT_EQ(frames().size(), 2u) << "the retry's question";
    frames().back()->OnClickYes();
    settle();
    // The page asked for at the opening is kept through the failure and the retry.
    EXPECT_EQ(shop().ShownType(), ShopType::PassbookToGold);
    EXPECT_EQ(plugin->CountOf("restorePurchaseTransaction"), 2u);
}

TEST_F(ShopControllerTest, ThePassNoticeTellsThePassAndOnlyItsYesOrders) {
    using Brevant::Scenes::Shop::JewelPassNoticeController;
    // No comes first and Yes second, each on a newly opened notice; both answers must close it,
    // but the callback runs for Yes alone.
    for (const bool yes : {false, true}) {
        int ordered = 0;
        JewelPassNoticeController::Open([&ordered] { ++ordered; });
        settle();
        auto* notice = Engine::SceneObject::FindComponentOfType<JewelPassNoticeController>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->view->comment->Text(),
                  Brevant::Localizer::LocalizeUtil::GetString(JewelPassNoticeController::CommentKey));
        EXPECT_EQ(frames().back()->TitleText(),
                  Brevant::Localizer::LocalizeUtil::GetString(JewelPassNoticeController::TitleKey));
        yes ? frames().back()->OnClickYes() : frames().back()->OnClickNo();
        settle();
        EXPECT_EQ(ordered, yes ? 1 : 0);
        EXPECT_TRUE(frames().empty());
    }
}

// A minor's first purchase from the shop popup: the age registration, the guardian's consent, the order,
// and after it the products, the first history page and the balance, with no spending alert.
TEST_F(ShopControllerTest, AnUnregisteredMinorBuysFromThePopupThroughTheRegistrationAndTheConsent) {
    using Brevant::Scenes::Shop::AgeVerificationController;
    using Brevant::Scenes::Shop::UIPopupShopParentalControlController;
    using Brevant::UI::Dialog::UIDialogConfirmAgeVerification;
    using Brevant::UI::Dialog::UIDialogOrder;
    using Brevant::UI::Dialog::UIDialogPurchase;
    using Brevant::Localizer::LocalizeUtil;
    // Fixes the age: someone born on 2004-05-11 is 19 on 2024-05-10 and turns twenty the next day,
    // so the purchase still needs the guardian's consent.
    Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(2024, 5, 10, 12, 0, 0));
    Solvane::Common::DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustConfig>(
        std::make_shared<Solvane::Adjust::SolvaneAdjustDefaultConfig>());
    Solvane::Common::DefaultContainer::Bind<Solvane::Adjust::ISolvaneAdjustCallback>(
        std::make_shared<Solvane::Adjust::SolvaneAdjustDefaultCallback>());
    // The test keeps its own pointer to the service so that it can count the reported revenue at
    // the end.
    auto attribution = std::make_shared<Platform::LocalAttributionService>();
    Platform::AttributionService::Install(attribution);
    // A copy of the fixture's first product under its own id and price. It is the sole product, so
    // index 0 in BeginOrder means this one, and 120 can be recognised in the order's message and
    // in the revenue event.
    nlohmann::json p120 = Products()[0];
    p120["product_id"] = "p120";
    p120["name"] = "p120";
    p120["price"] = 120.0;
    server->Shop().SetProducts(nlohmann::json::array({p120}));
    ShopController::OpenShop(nullptr);
    settle();
    ASSERT_EQ(shop().ShownType(), ShopType::Gold);
    const std::size_t mark = plugin->Calls().size();

    page<GoldController>().context().BeginOrder(0);
    settle();
    auto* age = Engine::SceneObject::FindComponentOfType<AgeVerificationController>();
    ASSERT_NE(age, nullptr);
    // Month and day are typed without leading zeros; the registration below must send them padded,
    // as 2004-05-11.
    age->view->yearText->SetText("2004");
    age->view->monthText->SetText("5");
    age->view->dayText->SetText("11");
    frames().back()->OnClickYes();
    settle();
    ASSERT_NE(Engine::SceneObject::FindComponentOfType<UIDialogConfirmAgeVerification>(), nullptr);
    // The first Yes submits the typed date and the second confirms it; then the registered message
    // has to be closed before the consent appears.
    frames().back()->OnClickYes();
    settle();
    ASSERT_EQ(frontText(), LocalizeUtil::GetString(Brevant::Scenes::Shop::AgeVerificationLogic::RegisteredKey));
    frames().back()->Close();
    settle();
    ASSERT_NE(Engine::SceneObject::FindComponentOfType<UIPopupShopParentalControlController>(), nullptr);
    frames().back()->OnClickYes();
    settle();
    auto* order = Engine::SceneObject::FindComponentOfType<UIDialogOrder>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->view->mainMessage->Text(),
              Solvane::CompositeFormat::Format(LocalizeUtil::GetString(UIDialogOrder::MessageKey), 120));
    // Read just before the Yes that buys, because the order changes it; the result dialog must
    // show this as the earlier count.
    const std::uint64_t chargeBefore = Brevant::Core::Manager::DataManager::Instance().User().Jewel();
    frames().back()->OnClickYes();
    settle();

    std::vector<Platform::NativeCall> calls(plugin->Calls().begin() + static_cast<std::ptrdiff_t>(mark),
                                            plugin->Calls().end());
    // The age is verified again after the registration, before the order is queried. The arguments
    // of submit are not fixed here: the entry copies those of the actual call, and the size check
    // keeps index 4 in range when fewer calls were made.
    const std::vector<Platform::NativeCall> expected{
        {"verifyAge", {}},         {"registerAge", {"true", "2004-05-11"}}, {"verifyAge", {}},
        {"queryOrder", {R"({"product_id":"p120"})"}},  {"submit", calls.size() > 4 ? calls[4].arguments : std::vector<std::string>{}},
        {"queryProductList", {}},  {"queryHistory", {"0", "20"}},           {"queryBalance", {"-1"}}};
    // Stops the test on a different length, so the loop cannot read past the end of `calls`.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i].method, expected[i].method) << i;
        // These two calls are compared by name alone; their arguments are left open.
        if (expected[i].method != "verifyAge" && expected[i].method != "queryProductList") {
            EXPECT_EQ(calls[i].arguments, expected[i].arguments) << expected[i].method;
        }
    }
    EXPECT_EQ(plugin->CountOf("queryPurchaseAlert"), 0u);
    const auto revenues = std::count_if(attribution->Events().begin(), attribution->Events().end(),
                                        [](const Platform::AttributionEvent& event) {
                                            return event.revenue && event.revenue->amount == 120.0;
                                        });
    // Exactly one event with the price as its amount: the order is reported, and not twice.
    EXPECT_EQ(revenues, 1);
    auto* result = Engine::SceneObject::FindComponentOfType<UIDialogPurchase>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->view->prevChargeText->Text(), std::to_string(chargeBefore));
    EXPECT_EQ(result->view->nextChargeText->Text(),
              std::to_string(Brevant::Core::Manager::DataManager::Instance().User().Jewel()));
    // The dialog above shows the paid jewels, while the shop's own figure is the total, so it is
    // compared with JewelTotal().
    EXPECT_EQ(shop().CurrentGold(), Brevant::Core::Manager::DataManager::Instance().User().JewelTotal());
}

}  // namespace ShopControllerTests
}  // namespace
