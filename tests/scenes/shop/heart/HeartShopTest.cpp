#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/User.h"
#include "scenes/shop/heart/HeartShopTemplates.h"
#include "scenes/shop/heart/ScrollListItemHeartShop.h"
#include "scenes/shop/heart/UIPopupHeartShopConfirmController.h"
#include "scenes/shop/shared/HeartShopController.h"
#include "services/ServiceFixture.h"
#include "services/calls/heartshop/HeartShopService.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/common/ItemIconTemplate.h"

namespace {
namespace HeartShopTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::ClientData::JewelCache;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::HeartShop::CampaignItem;
using Brevant::Data::TypeMap::HeartShop::GetHeartShop;
using Brevant::Data::TypeMap::HeartShop::HeartShopItem;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::HeartShop::HeartShopTemplates;
using Brevant::Scenes::HeartShop::ScrollListItemHeartShop;
using Brevant::Scenes::HeartShop::UIPopupHeartShopConfirmController;
using Brevant::UI::HeartShopController;

constexpr const char* ExchangePath = Brevant::Data::Service::HeartShop::HeartShopService::UrlChangeShopTargetItem;
constexpr std::int32_t HeartItem = 9301;
// The offers of the local server's sample: tag 1 gives 1 heart for 5 jewels, tag 3 12 for 40.
constexpr std::int32_t SmallTag = 1;
constexpr std::int32_t CampaignTag = 3;
constexpr std::int32_t TenTag = 7;
constexpr std::int32_t UnlistedTag = 8;

HeartShopItem offer(std::int32_t tag, std::int32_t hearts) {
    return HeartShopItem{.itemTag = tag, .itemId = 0, .itemNum = hearts, .jewelNum = 0};
}

ShopHeartMst offerRow(std::int32_t id, std::int32_t tag, std::int32_t hearts, std::int32_t jewels) {
    ShopHeartMst row;
    row.shopHeartMstId = id;
    row.itemTag = tag;
    row.itemId = HeartItem;
    row.itemNum = hearts;
    row.jewelNum = jewels;
    return row;
}

ShopHeartCampaignMst campaignRow(std::int32_t id, std::int32_t tag, Solvane::DateTime start, Solvane::DateTime end) {
    ShopHeartCampaignMst row;
    row.shopHeartCampaignMstId = id;
    row.itemTargetTag = tag;
    row.addStartTime = start;
    row.addEndTime = end;
    return row;
}

// A logged-in player of the local server with the heart shop's template where the start-up registers
// it (the shop brings its confirmation's), its offers in the master tables (those of the server's sample, tag 7 of 10 hearts for 20 jewels,
// and tag 8 with no row), and a jewel balance the tests set, read by each sync unless a test makes it fail.
class HeartShopTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("heart-shop");
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>(HeartShopTemplates::ShopName, HeartShopTemplates::BuildShop),
                          std::make_shared<Engine::Template>("ItemIcon", Brevant::UI::ItemIconTemplate::Build)};
        ItemMst heart;
        heart.itemMstId = HeartItem;
        heart.itemName = "ハート";
        auto& db = Brevant::Core::Manager::MasterDBManager::Instance();
        insertMasterRows(std::vector<ItemMst>{heart}, db.Get<ItemMstTable>());
        insertMasterRows(std::vector<ShopHeartMst>{offerRow(9001, SmallTag, 1, 5), offerRow(9002, CampaignTag, 12, 40),
                                         offerRow(9003, TenTag, 10, 20)},
               db.Get<ShopHeartMstTable>());
        insertMasterRows(std::vector<ShopHeartCampaignMst>{campaignRow(9101, CampaignTag, Solvane::DateTime(2026, 12, 1, 10, 30, 0),
                                                             Solvane::DateTime(2027, 1, 5, 23, 59, 0)),
                                                 campaignRow(9102, TenTag, Solvane::DateTime(2027, 2, 1, 0, 0, 0),
                                                             Solvane::DateTime(2027, 2, 2, 0, 0, 0))},
               db.Get<ShopHeartCampaignMstTable>());
        keptBalance = PlayerRequests::Current().getJewelBalance;
        PlayerRequests::Current().getJewelBalance = [this](auto onBalance, auto onError) {
            ++balanceAsked;
            if (balanceFails) {
                onError();
            } else {
                onBalance(balance);
            }
        };
        setJewels(JewelCache{.Free = 30, .Charge = 100});
        user().UpdateStamina(5, 0);
    }
    void TearDown() override {
        PlayerRequests::Current().getJewelBalance = keptBalance;
        ServiceFixture::TearDown();
    }

    static Brevant::App::ClientData::User& user() { return DataManager::Instance().User(); }
    void setJewels(JewelCache held) {
        balance = held;
        user().SyncJewel(nullptr, nullptr);
        ASSERT_EQ(user().JewelTotal(), held.Total());
    }
    // The shop open on the offers, its list filled.
    HeartShopController* open(GetHeartShop shop) {
        HeartShopController::Open(shop, [this] { ++purchased; }, [this] { ++closed; });
        if (!until([] { return !rows().empty() && rows().front()->ItemTag() != 0; })) {
            return nullptr;
        }
        return HeartShopController::Current();
    }
    static GetHeartShop sampleShop() {
        GetHeartShop shop;
        shop.itemList = {offer(SmallTag, 1), offer(CampaignTag, 12), offer(TenTag, 10)};
        shop.campaignList = {CampaignItem{CampaignTag, 3}};
        return shop;
    }
    static std::vector<ScrollListItemHeartShop*> rows() {
        HeartShopController* shop = HeartShopController::Current();
        if (!shop) {
            return {};
        }
        return shop->GetSceneObject()->GetComponentsInChildren<ScrollListItemHeartShop>();
    }
    static ScrollListItemHeartShop* row(std::int32_t tag) {
        for (ScrollListItemHeartShop* shown : rows()) {
            if (shown->ItemTag() == tag) {
                return shown;
            }
        }
        return nullptr;
    }
    // A row of the shop's template on its own, as the list makes them.
    static ScrollListItemHeartShop& looseRow() {
        return *HeartShopTemplates::Row()->Instantiate()->GetComponent<ScrollListItemHeartShop>();
    }
    static bool enabled(const ScrollListItemHeartShop& shown) { return shown.exchangeButton->Interactable(); }
    static UIPopupHeartShopConfirmController* confirmation() {
        return Engine::SceneObject::FindComponentOfType<UIPopupHeartShopConfirmController>();
    }
    UIPopupHeartShopConfirmController* confirm(std::int32_t tag) {
        row(tag)->OnExchangeClicked();
        if (!until([] { return confirmation() != nullptr; })) {
            return nullptr;
        }
        Frames(10);
        return confirmation();
    }
    static void pressYes() { confirmationFrame().ButtonYes().Press(); }
    static Brevant::UI::UIPopupFramePrefab& confirmationFrame() {
        return *confirmation()->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>();
    }

    JewelCache balance;
    bool balanceFails = false;
    int balanceAsked = 0;
    int purchased = 0;
    int closed = 0;
    decltype(PlayerRequests::getJewelBalance) keptBalance;
};

// The button rule counts the campaign's hearts and the hearts recovered by now: an exchange is open
// while the hearts after it, less the five that time restores, stay at 99 at most.
TEST_F(HeartShopTest, TheExchangeButtonFollowsTheHeartsAfterTheExchange) {
    struct Case {
        std::int32_t hearts;
        std::int32_t add;  // the campaign's, 0 without one
        bool enabled;
    };
    for (const Case& c : {Case{95, 0, false}, Case{94, 0, true}, Case{90, 5, false}, Case{89, 5, true}}) {
        user().UpdateStamina(c.hearts, 0);
        ScrollListItemHeartShop& shown = looseRow();
        const CampaignItem campaign{TenTag, c.add};
        const HeartShopItem ten = offer(TenTag, 10);
        shown.UpdateDisplay(&ten, c.add ? &campaign : nullptr);
        EXPECT_EQ(enabled(shown), c.enabled) << c.hearts << " hearts, campaign +" << c.add;
        EXPECT_EQ(shown.IsCampaigning(), c.add != 0);
        EXPECT_EQ(shown.Title(), c.add ? "ハート×15（10+5）" : "ハート×10") << "the title counts the campaign's hearts";
        EXPECT_EQ(shown.Price(), 20);
        EXPECT_EQ(shown.Thumbnail(), HeartItem);
    }
}

// A recycled row takes the new offer's title from the template's format, and an offer without its master
// row leaves nothing of the last one to exchange.
TEST_F(HeartShopTest, ARecycledRowShowsItsNewOfferOrNothing) {
    ScrollListItemHeartShop& shown = looseRow();
    const HeartShopItem small = offer(SmallTag, 1);
    const HeartShopItem ten = offer(TenTag, 10);
    const HeartShopItem unlisted = offer(UnlistedTag, 3);
    shown.UpdateDisplay(&small, nullptr);
    shown.UpdateDisplay(&ten, nullptr);
    EXPECT_EQ(shown.Title(), "ハート×10");
    EXPECT_EQ(shown.priceText->Text(), "20");
    EXPECT_EQ(shown.ItemTag(), TenTag);

    shown.UpdateDisplay(&unlisted, nullptr);
    EXPECT_FALSE(enabled(shown)) << "even with hearts to spare";
    EXPECT_EQ(shown.Title(), "");
    EXPECT_EQ(shown.priceText->Text(), "");
    EXPECT_EQ((std::vector<std::int32_t>{shown.ItemTag(), shown.Price(), shown.Thumbnail()}),
              (std::vector<std::int32_t>{0, 0, 0}));
    int exchanged = 0;
    shown.OnExchange = [&exchanged](ScrollListItemHeartShop&) { ++exchanged; };
    shown.OnExchangeClicked();
    EXPECT_EQ(exchanged, 0);
    shown.UpdateDisplay(&ten, nullptr);
    EXPECT_EQ(shown.Title(), "ハート×10") << "the format survives a cleared fill";
}

// The header shows the window of the first campaign in the date format of the catalog, and none
// without a campaign or without its master row; a second Open neither opens nor takes its callbacks.
TEST_F(HeartShopTest, TheHeaderShowsTheFirstCampaignsWindowAndASecondOpenIsIgnored) {
    GetHeartShop shop = sampleShop();
    shop.campaignList = {CampaignItem{CampaignTag, 3}, CampaignItem{TenTag, 2}};
    HeartShopController* opened = open(shop);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->view->campaigningHeader->ActiveSelf());
    EXPECT_EQ(opened->view->CampaignText->Text(), "26/12/01 10:30 ～ 27/01/05 23:59");
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_TRUE(row(CampaignTag)->IsCampaigning());
    EXPECT_EQ(row(TenTag)->Title(), "ハート×12（10+2）") << "each row takes the first campaign of its own tag";

    int secondPurchased = 0;
    HeartShopController::Open(sampleShop(), [&secondPurchased] { ++secondPurchased; }, nullptr);
    Frames(5);
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<HeartShopController>().size(), 1u);
    EXPECT_EQ(HeartShopController::Current(), opened);
    opened->onPurchased();
    EXPECT_EQ((std::vector<int>{purchased, secondPurchased}), (std::vector<int>{1, 0}));

    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return HeartShopController::Current() == nullptr; }));
    EXPECT_EQ(closed, 1);
    shop.campaignList = {CampaignItem{UnlistedTag, 4}};
    opened = open(shop);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->view->campaigningHeader->ActiveSelf());
    EXPECT_EQ(opened->view->CampaignText->Text(), "") << "a campaign without its row shows no window";
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return HeartShopController::Current() == nullptr; }));
    shop.campaignList.clear();
    opened = open(shop);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->view->campaigningHeader->ActiveSelf());
}

// The confirmation opens on a balance equal to the price, compared at the balance's own width, and
// shows what the exchange leaves, free jewels spent first; one jewel short is told and opens nothing.
TEST_F(HeartShopTest, TheConfirmationOpensOnEnoughJewelsAndShowsTheJewelsItLeaves) {
    ASSERT_NE(open(sampleShop()), nullptr);
    setJewels(JewelCache{.Free = 19, .Charge = 0});
    row(TenTag)->OnExchangeClicked();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("AppClose_0001")));
    EXPECT_EQ(confirmation(), nullptr);
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().size() == 1; }));

    setJewels(JewelCache{.Free = 0, .Charge = 0x1'0000'0000ULL});
    ASSERT_NE(confirm(TenTag), nullptr) << "a balance past 32 bits is no small one";
    confirmationFrame().OnClickNo();
    ASSERT_TRUE(until([] { return confirmation() == nullptr; }));

    struct Case {
        std::int32_t tag;
        bool free;
        bool charge;
        std::vector<std::string> texts;  // price, held, free now and after, paid now and after
    };
    for (const Case& c : {Case{CampaignTag, true, true, {"40", "130", "30", "0", "100", "90"}},
                          Case{TenTag, true, false, {"20", "130", "30", "10", "100", "100"}}}) {
        setJewels(JewelCache{.Free = 30, .Charge = 100});
        UIPopupHeartShopConfirmController* shown = confirm(c.tag);
        ASSERT_NE(shown, nullptr);
        const auto& v = *shown->view;
        EXPECT_EQ((std::vector<std::string>{v.requireText->Text(), v.pocketMoneyText->Text(), v.prevFreeText->Text(),
                                            v.nextFreeText->Text(), v.prevChargeText->Text(), v.nextChargeText->Text()}),
                  c.texts);
        EXPECT_EQ(v.freeRoot->ActiveSelf(), c.free);
        EXPECT_EQ(v.chargeRoot->ActiveSelf(), c.charge);
        EXPECT_EQ(shown->ItemTag(), c.tag);
        confirmationFrame().OnClickNo();
        ASSERT_TRUE(until([] { return confirmation() == nullptr; }));
    }
    EXPECT_EQ(requestsTo(ExchangePath), 0u) << "No sends nothing";
}

// Yes sends one exchange however often it is pressed; the local server's hearts come back to the
// player and the buttons, the balance is read again, and the message's OK runs onPurchased and closes
// the confirmation.
TEST_F(HeartShopTest, AnExchangeRaisesTheHeartsReadsTheBalanceAndThenTellsIt) {
    ASSERT_NE(open(sampleShop()), nullptr);
    user().UpdateStamina(90, 0);
    ASSERT_TRUE(enabled(*row(SmallTag)));
    ASSERT_TRUE(enabled(*row(TenTag)));
    int heartEvents = 0;
    struct Counter {
        int* count;
        void Count() { ++*count; }
    } counter{&heartEvents};
    user().OnUpdateHeart().AddListener({&counter, &Counter::Count});
    ASSERT_NE(confirm(SmallTag), nullptr);
    balance = JewelCache{.Free = 25, .Charge = 100};
    pressYes();
    pressYes();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("Shop_0010")));
    user().OnUpdateHeart().RemoveListener({&counter, &Counter::Count});
    EXPECT_EQ(requestsTo(ExchangePath), 1u);
    EXPECT_EQ(sentPayload(ExchangePath)["itemTag"], SmallTag);
    EXPECT_EQ(sentPayload(ExchangePath)["jewelNum"], 130);
    EXPECT_EQ(user().PuzzleStaminaWithRecover(), 6) << "the server's count: its account's 5 and the offer's 1";
    EXPECT_GE(heartEvents, 1);
    EXPECT_EQ(user().JewelTotal(), 125u);
    EXPECT_EQ(purchased, 0) << "onPurchased waits for the message's OK";
    EXPECT_NE(confirmation(), nullptr);

    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return confirmation() == nullptr; }));
    EXPECT_EQ(purchased, 1);
    EXPECT_NE(HeartShopController::Current(), nullptr) << "the shop stays for another exchange";

    user().UpdateStamina(95, 0);
    EXPECT_FALSE(enabled(*row(TenTag))) << "the buttons follow the hearts";
    user().UpdateStamina(94, 0);
    EXPECT_TRUE(enabled(*row(TenTag)));
}

// A refusal, as result false or as a logical error, is told with its reason and changes nothing; the
// confirmation stays for another try. A failed balance read after an exchange tells no success.
TEST_F(HeartShopTest, ARefusedExchangeIsToldAndKeepsTheConfirmation) {
    ASSERT_NE(open(sampleShop()), nullptr);
    ASSERT_NE(confirm(SmallTag), nullptr);
    const int before = user().PuzzleStaminaWithRecover();
    server().Command({{"cmd", "api_answer"}, {"path", ExchangePath}, {"times", 1},
                      {"payload", {{"changeShopTargetItem", {{"result", false}, {"userData", {{"actionNormal", 50}}}}}}}});
    pressYes();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString("HeartShop_0001")));
    EXPECT_EQ(user().PuzzleStaminaWithRecover(), before);
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().size() == 2; }));

    server().Command({{"cmd", "api_answer"}, {"path", ExchangePath}, {"times", 1},
                      {"errors", {{{"domain", "shop"}, {"code", 4004}, {"field", "jewelNum"}, {"reason", "ジュエルが足りません"}}}}});
    pressYes();
    ASSERT_TRUE(Shown("ジュエルが足りません"));
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().size() == 2; }));
    EXPECT_EQ(user().PuzzleStaminaWithRecover(), before);
    EXPECT_EQ(balanceAsked, 1) << "only the fixture's own read";

    balanceFails = true;
    pressYes();
    ASSERT_TRUE(until([this] { return balanceAsked == 2; }));
    Frames(20);
    EXPECT_EQ(user().PuzzleStaminaWithRecover(), before + 1) << "the hearts stand";
    for (const std::string& text : DialogTexts()) {
        EXPECT_NE(text, LocalizeUtil::GetString("Shop_0010"));
    }
    EXPECT_EQ(purchased, 0);
    EXPECT_NE(confirmation(), nullptr);
    EXPECT_EQ(requestsTo(ExchangePath), 3u);
}

}  // namespace HeartShopTests
}  // namespace
