#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "platform/PaymentFixture.h"
#include "scenes/shop/age/ShopAgeTemplates.h"
#include "scenes/shop/gold/GoldTemplates.h"
#include "scenes/shop/order/ShopOrderTemplates.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/LoadingSign.h"

namespace ShopTests {

// A signed-in device of the payment stand-in with the game's catalog, the popup layer, the busy sign, the
// payment error dialogs and the shop's templates as the start-up registers them: the age registration's,
// the product page and the order flow's in the shop's directory, the campaign confirmation in the common
// one.
class ShopPopupFixture : public PlatformTests::PaymentFixture {
protected:
    using UIPopupFramePrefab = Brevant::UI::UIPopupFramePrefab;

    void SetUp() override {
        PaymentFixture::SetUp();
        using Brevant::Scenes::Shop::GoldTemplates;
        using Brevant::Scenes::Shop::ShopOrderTemplates;
        Engine::Preferences::UseFolder(preferences.Path());
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        Engine::Template("LoadingSign", Brevant::UI::LoadingSignTemplate::Build).Instantiate();
        Brevant::UI::LoadingSign::Instance()->Init();
        Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(
            std::make_shared<Brevant::GameLib::GameLibErrorHandler>());
        auto* shop = Engine::SceneObject::Create("ShopAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        shop->DirectoryName = Brevant::Scenes::Shop::ShopAgeTemplates::Directory;
        shop->Assets = Brevant::Scenes::Shop::ShopAgeTemplates::Set();
        for (std::shared_ptr<Engine::Asset>& order : ShopOrderTemplates::Set()) {
            shop->Assets.push_back(std::move(order));
        }
        shop->Assets.push_back(
            std::make_shared<Engine::Template>(GoldTemplates::ProductPageName, GoldTemplates::BuildProductPage));
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {
            std::make_shared<Engine::Template>(ShopOrderTemplates::CampaignName, ShopOrderTemplates::BuildCampaign)};
        Solvane::Purchase::PurchaseGameLibAgeManager::ClearCache();
    }
    void TearDown() override {
        catalogs.reset();
        PaymentFixture::TearDown();
    }

    // The shown frames, front last.
    static std::vector<UIPopupFramePrefab*> frames() {
        std::vector<UIPopupFramePrefab*> shown;
        for (UIPopupFramePrefab* frame : Brevant::UI::UIPopupController::Instance()
                                             ->GetSceneObject()
                                             ->GetComponentsInChildren<UIPopupFramePrefab>()) {
            if (!frame->IsClosing() && !frame->GetSceneObject()->IsDestroyRequested()) {
                shown.push_back(frame);
            }
        }
        return shown;
    }
    static std::string frontText() {
        std::vector<UIPopupFramePrefab*> shown = frames();
        if (shown.empty()) {
            return "<no frame>";
        }
        Engine::SceneObject* contents = shown.back()->GetData().objPopupContents.Get();
        auto* text = contents ? contents->GetComponent<Brevant::UI::UIPopupInnerText>() : nullptr;
        return text ? text->Text() : "<other contents>";
    }
    static UIPopupFramePrefab& frameOf(Engine::Component& contents) {
        return *contents.GetSceneObject()->GetComponentInParent<UIPopupFramePrefab>();
    }
    static void settle() { Frames(10); }

    TestSupport::TempDir preferences;
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace ShopTests
