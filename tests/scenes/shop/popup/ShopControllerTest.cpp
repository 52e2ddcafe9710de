#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/payment/JewelRequest.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupFixture.h"
#include "scenes/shop/gold/GoldController.h"
#include "scenes/shop/jewelpass/JewelPassController.h"
#include "scenes/shop/passbook/PassbookController.h"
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
        PlayerRequests::Current().getJewelBalance = [](auto onBalance, PlayerRequests::OnError onGiveUp) {
            Brevant::Core::Payment::JewelRequest::GetBalance(std::move(onBalance), [onGiveUp](const auto&) {
                if (onGiveUp) {
                    onGiveUp();
                }
            });
        };
    }
    void TearDown() override {
        PlayerRequests::Current().getJewelBalance = nullptr;
        ShopPopupFixture::TearDown();
    }

    static ShopController& shop() { return *ShopController::Instance(); }
    template <class T>
    static T& page() {
        return *shop().GetSceneObject()->GetComponentInChildren<T>();
    }
    // The calls to the payment service since the mark, by method.
    std::vector<std::string> callsSince(std::size_t mark) const {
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
        frames().back()->Close();
        settle();
        EXPECT_FALSE(ShopController::IsOpen());
    }
}

}  // namespace ShopControllerTests
}  // namespace
