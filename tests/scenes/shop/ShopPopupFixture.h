/*
 * Builds the scene a shop popup test runs in and gives it helpers to read the popups and to store
 * master rows. The session step points the application folders at a temporary directory and binds
 * the database configuration; the set-up step then creates the popup layer, task host and busy
 * sign before registering the templates. The frame helpers go through the popup controller's
 * single instance, so they work only after set-up. Popups change over several frames, so a test
 * steps frames between an action and a look at the result.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/data/SQLiteAsync.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "platform/PaymentFixture.h"
#include "scenes/shop/age/ShopAgeTemplates.h"
#include "scenes/shop/order/ShopOrderTemplates.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"
#include "scenes/shop/ShopPopupAssets.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/records/LocalDBManager.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/LoadingSign.h"

namespace ShopTests {

// A signed-in device of the payment stand-in with the game's catalog, the popup layer, the global task
// host, the busy sign, the
// payment error dialogs and the shop's templates as the start-up registers them: the age registration's
// and the order flow's in the shop's directory, the campaign confirmation, the shop popup and the pass's
// notice in the common one; and a database of its own for the master rows a test stores.
class ShopPopupFixture : public PlatformTests::PaymentFixture {
protected:
    using UIPopupFramePrefab = Brevant::UI::UIPopupFramePrefab;

    // A derived fixture that overrides this must call it, or it loses both the folder redirect and
    // the SQLite configuration.
    void SetUpSession() override {
        PaymentFixture::SetUpSession();
        Engine::ApplicationFolders::RedirectForTests(device.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
    }

    void SetUp() override {
        PaymentFixture::SetUp();
        using Brevant::Scenes::Shop::ShopOrderTemplates;
        // Preferences get a temporary folder apart from the device's, so values a test saves do
        // not mix with its other files.
        Engine::Preferences::UseFolder(preferences.Path());
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        // The frame helpers search below this object through the controller's instance, so it has
        // to exist before any of them is called.
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        Engine::SceneObject::Create("Tasks")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
        // Instantiated before the next line, which dereferences the sign's instance.
        Engine::Template("LoadingSign", Brevant::UI::LoadingSignTemplate::Build).Instantiate();
        Brevant::UI::LoadingSign::Instance()->Init();
        // The real handler, unlike QuietPaymentErrors, whose overloads do nothing.
        Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(
            std::make_shared<Brevant::GameLib::GameLibErrorHandler>());
        auto* shop = Engine::SceneObject::Create("ShopAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        shop->DirectoryName = Brevant::Scenes::Shop::ShopAgeTemplates::Directory;
        // This assignment replaces the whole list, so the order flow's templates are appended
        // after it; the other way round they would be lost.
        shop->Assets = Brevant::Scenes::Shop::ShopAgeTemplates::Set();
        for (std::shared_ptr<Engine::Asset>& order : ShopOrderTemplates::Set()) {
            shop->Assets.push_back(std::move(order));
        }
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        // Holds the campaign template alone. RegisterShopPopup adds a second object under the same
        // directory name with the popup and the notice.
        common->Assets = {
            std::make_shared<Engine::Template>(ShopOrderTemplates::CampaignName, ShopOrderTemplates::BuildCampaign)};
        RegisterShopPopup();
        // The cache is reached through a static call and not through this fixture, so an age kept
        // by an earlier test in the same process could otherwise answer for this one.
        Solvane::Purchase::PurchaseGameLibAgeManager::ClearCache();
    }
    void TearDown() override {
        // Releases the catalogs before the base tears down. The two temporary directories last
        // longer: they go with the fixture object, after this method.
        catalogs.reset();
        PaymentFixture::TearDown();
    }

    // The shown frames, front last.
    static std::vector<UIPopupFramePrefab*> frames() {
        std::vector<UIPopupFramePrefab*> shown;
        for (UIPopupFramePrefab* frame : Brevant::UI::UIPopupController::Instance()
                                             ->GetSceneObject()
                                             ->GetComponentsInChildren<UIPopupFramePrefab>()) {
            // A frame that is closing or marked for destruction can still hang below the
            // controller. With three frames of which one is closing, the result has two.
            if (!frame->IsClosing() && !frame->GetSceneObject()->IsDestroyRequested()) {
                shown.push_back(frame);
            }
        }
        return shown;
    }
    // Reads the last shown frame. The two bracketed answers stand for no frame and for contents
    // without an inner text, so a failed comparison says what was there and no null is
    // dereferenced.
    static std::string frontText() {
        std::vector<UIPopupFramePrefab*> shown = frames();
        if (shown.empty()) {
            return "<no frame>";
        }
        Engine::SceneObject* contents = shown.back()->GetData().objPopupContents.Get();
        auto* text = contents ? contents->GetComponent<Brevant::UI::UIPopupInnerText>() : nullptr;
        return text ? text->Text() : "<other contents>";
    }
    // The contents must sit inside a popup frame, since the parent found is dereferenced
    // unchecked.
    static UIPopupFramePrefab& frameOf(Engine::Component& contents) {
        return *contents.GetSceneObject()->GetComponentInParent<UIPopupFramePrefab>();
    }
    // Steps a fixed ten frames and checks no condition, unlike the wait in storeAmenities.
    static void settle() { Frames(10); }

    // Stores the rows that mark these products as packs granting an extra item, and reads them in.
    static void storeAmenities(const std::vector<std::string>& productIds) {
        using Brevant::Data::TypeMap::MasterData::AmenityMst;
        std::vector<AmenityMst> rows;
        for (const std::string& productId : productIds) {
            AmenityMst row;
            // The size is taken before the row is added, so ids run from 1: the first row sees
            // size 0 and gets 1, the third sees 2 and gets 3.
            row.amenityMstId = static_cast<std::int32_t>(rows.size()) + 1;
            row.productId = productId;
            rows.push_back(row);
        }
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance()
                          .Get<Brevant::Data::TypeMap::MasterData::AmenityMstTable>();
        bool read = false;
        // The callback's own result is ignored; it only ends the wait below, and the row count
        // then shows whether the rows arrived.
        table.Expand([&read](bool) { read = true; });
        ASSERT_TRUE(TestSupport::StepFramesUntil([&read] { return read; }));
        // Counts only this call's rows, so the table must have been empty before: two products
        // must give exactly 2. Pass all products in one call. A failed assertion leaves this
        // helper, not the test that called it.
        ASSERT_EQ(table.GetCount(), static_cast<int>(rows.size()));
    }

    TestSupport::TempDir device{"brevant-shop"};
    TestSupport::TempDir preferences;
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace ShopTests
