/*
 * Runs the card shop scene as a whole, from the screen switch that opens it to the screens it
 * leads to. The open helper starts the switch and polls until the shop has settled on the expected
 * page; the tests then tap banners and buttons through the controllers. Pages are judged by which
 * scene objects are active, and other screens by the arrival they record along with its arguments.
 * Server errors are scripted before the action that sends the request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/draws/card/SceneBrigthwingShopController.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/teamedit/SceneTeamEditArgs.h"
#include "services/calls/carddraw/CardGachaGetOpenListService.h"
#include "services/calls/carddraw/CardGachaPlayGachaService.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace SceneBrigthwingShopTests {

using Brevant::Core::Manager::ScreenTransitionManager;
using Brevant::Scenes::BrightwingShop::SceneBrigthwingShopController;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;
using Page = SceneBrigthwingShopController::PageType;
using Args = SceneBrigthwingShopController::Args;
using SceneTests::ArrivalController;
constexpr const char* ListPath = Brevant::Data::Service::CardGacha::CardGachaGetOpenListService::GetGachaOpenList;
constexpr const char* PlayPath = Brevant::Data::Service::CardGacha::CardGachaPlayGachaService::UrlPlayGacha;

// The card shop opened by its switch over a fresh account of the local server, whose two card draws
// (content/player/card_draws.json) it lists; the other screens only note their arrival.
class SceneBrigthwingShopTest : public PreGameTests::PreGameSceneFixture {
protected:
    // The header and the scene builders have to be registered before any switch starts, since
    // loading the shop looks them up.
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        logInToNewAccount("card-shop");
        // The header, registered across scene loads as the start-up registers it.
        Engine::SceneObject* commonHolder = Engine::SceneObject::Create("CommonAssets");
        // Switching screens loads a new scene; the mark keeps this holder, and so the header
        // template, from being dropped with the old one.
        commonHolder->MarkPersistent();
        auto* common = commonHolder->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>("Header", Brevant::UI::HeaderTemplate::Build)};
        Engine::SceneManager::Register(SceneBrigthwingShopController::SceneName, SceneBrigthwingShopController::Build);
        Engine::SceneManager::Register("SceneTeamEdit", [] {
            Engine::SceneObject::Create("TeamEditController")->AddComponent<ArrivalController>("TeamEdit");
        });
    }

    // Opens the shop and waits until it is at rest on the given page. The check inside is an
    // EXPECT, since an ASSERT cannot be used in a function that returns a value, so the caller has
    // to test the pointer before using it.
    static SceneBrigthwingShopController* open(std::shared_ptr<Args> args, Page settled) {
        ScreenTransitionManager::SwitchStart(Level::BrightwingShop, 0, true, std::move(args));
        SceneBrigthwingShopController* shop = nullptr;
        EXPECT_TRUE(until([&shop, settled] {
            // Looked up again on each pass, because the controller does not exist until the new
            // scene has been built.
            shop = Engine::SceneObject::FindComponentOfType<SceneBrigthwingShopController>();
            // The top page must be initialised even if another page is the one expected. Waiting
            // for both transition flags keeps a test from tapping while a switch is still running.
            return shop && shop->topController->IsInit() && shop->CurrentPage() == settled &&
                   !ScreenTransitionManager::IsSwitching() && !Brevant::UI::SceneChange::IsSceneChangeing();
        }));
        return shop;
    }
    static bool topShown(const SceneBrigthwingShopController& shop) { return shop.topController->page->ActiveSelf(); }
    // A header that was never made counts as hidden.
    static bool headerShown(const SceneBrigthwingShopController& shop) {
        return shop.header && shop.header->GetSceneObject()->ActiveSelf();
    }
};

// Without arguments the shop opens on its top page.
TEST_F(SceneBrigthwingShopTest, TheTopPageShowsABannerPerDrawAndHandsTheTeamEditorTheWayBack) {
    SceneBrigthwingShopController* shop = open(nullptr, Page::Top);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(topShown(*shop));
    EXPECT_TRUE(headerShown(*shop));
    EXPECT_EQ(shop->topController->bannerManager->Banners().size(), 2u);
    shop->topController->OnClickTeamEdit();
    ASSERT_TRUE(arrivedAt("TeamEdit"));
    // The cast gives null if the editor was handed arguments of another type, which the ASSERT
    // below reports.
    const auto args = std::dynamic_pointer_cast<Brevant::Scenes::TeamEdit::SceneTeamEditArgs>(
        ArrivalController::arrivals.back().args);
    ASSERT_NE(args, nullptr);
    // This target is what tells the editor to lead back to the shop.
    EXPECT_EQ(args->PageTarget, Brevant::Scenes::TeamEdit::SceneTeamEditArgs::EPageTarget::IdolShop);
}

TEST_F(SceneBrigthwingShopTest, TheCollectionHidesTheHeaderAndTheCardScenesLeaveEveryPageHidden) {
    auto args = std::make_shared<Args>();
    args->pageType = Page::Collection;
    SceneBrigthwingShopController* shop = open(args, Page::Collection);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(headerShown(*shop));
    EXPECT_FALSE(topShown(*shop));
    EXPECT_TRUE(shop->collectionPage->ActiveSelf());
    // This page belongs to separate card scenes: the header returns, but the top, collection and
    // draw pages all have to stay hidden.
    shop->OnClickChangePage(Page::Strength);
    ASSERT_TRUE(until([shop] { return shop->CurrentPage() == Page::Strength; }));
    EXPECT_TRUE(headerShown(*shop));
    EXPECT_FALSE(topShown(*shop));
    EXPECT_FALSE(shop->collectionPage->ActiveSelf());
    EXPECT_FALSE(shop->gachaController->page->ActiveSelf());
}

// A second banner tap while the draw page opens is ignored; a refused play takes the player back to a
// top page with a list asked for again.
TEST_F(SceneBrigthwingShopTest, ABannerOpensItsDrawOnceAndARefusedPlayReloadsTheTop) {
    SceneBrigthwingShopController* shop = open(nullptr, Page::Top);
    ASSERT_NE(shop, nullptr);
    const auto& shown = shop->topController->bannerManager->Shown();
    // Both entries are used by index below, so the size has to be certain first.
    ASSERT_EQ(shown.size(), 2u);
    // The two taps follow each other with no polling between them, so the second comes while the
    // first is still being handled. The record checked below must be that of the first.
    shop->topController->OnClickGacha(shown[0]);
    shop->topController->OnClickGacha(shown[1]);
    ASSERT_TRUE(until([shop] { return shop->gachaController->page->ActiveSelf(); }));
    EXPECT_EQ(shop->gachaController->Model()->Record().cardGachaId, shown[0].cardGachaId);
    EXPECT_FALSE(topShown(*shop));

    // Counts the list requests sent so far; the opening of the shop has already made at least one.
    const auto lists = [] {
        const auto paths = sentPaths();
        return std::count(paths.begin(), paths.end(), std::string(ListPath));
    };
    // Taken after the draw page has opened, so just the reload after the refusal can add to it.
    const auto before = lists();
    // The refusal has to be in place before the button is pressed, because a free play is sent at
    // once.
    script(PlayPath, {{"errors", {{{"domain", "card_gacha"}, {"code", 4001}, {"field", ""}, {"reason", "gone"}}}}});
    Brevant::Scenes::Gacha::GachaButton::Param free;
    free.GachaType = Brevant::Define::GameDefine::GachaType::Free;
    shop->gachaController->Model()->OnGachaPlayButtonClicked(free);
    ASSERT_TRUE(until([shop] { return topShown(*shop) && shop->CurrentPage() == Page::Top; }));
    EXPECT_EQ(lists(), before + 1);
}

// The switch is started directly here, since the open helper waits for a shop that settles, and
// this one never does.
TEST_F(SceneBrigthwingShopTest, AListThatCannotBeHadTakesThePlayerHome) {
    script(ListPath, {{"errors", {{{"domain", "card_gacha"}, {"code", 4001}, {"field", ""}, {"reason", "shut"}}}}});
    ScreenTransitionManager::SwitchStart(Level::BrightwingShop, 0, true, nullptr);
    // The error's dialog first, then home.
    EXPECT_TRUE(until([] {
        // Each pass of the poll also answers an open dialog, as the way home stays blocked until
        // the error has been acknowledged.
        if (!Dialogs().empty()) {
            Dialogs().back()->ButtonYes().Press();
        }
        // Looks through all arrivals, so the test does not depend on home being the last one
        // recorded.
        for (const SceneTests::Arrival& arrival : ArrivalController::arrivals) {
            if (arrival.scene == "Home") {
                return true;
            }
        }
        return false;
    }));
}

}  // namespace SceneBrigthwingShopTests
}  // namespace
