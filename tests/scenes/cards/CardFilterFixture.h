#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/cardsort/SortFilter.h"
#include "scenes/cards/filter/UIPopupCardFilterController.h"
#include "scenes/cards/filter/popup/UIPopupCardSortTemplate.h"
#include "storage/master/MasterQueryFixture.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"

namespace CardTests {

// A device with the game's catalog, a popup layer and the card screens' "Card" set holding the sort and
// filter popup.
class CardFilterFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    using ViewType = UIPopupCardFilterController::ViewType;

    void SetUp() override {
        MasterQueryFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        stage();
    }
    void TearDown() override {
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    // As a new run of the client: the screen's objects are made again.
    void restart() {
        catalogs.reset();
        Restart();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        stage();
    }

    static Brevant::Common::Utility::CardSorting::SortFilter& current() {
        return Brevant::Core::Manager::DataManager::Instance().CurrentSortFilter();
    }
    static UIPopupCardFilterController* shown() {
        return Engine::SceneObject::FindComponentOfType<UIPopupCardFilterController>();
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;

private:
    static void stage() {
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* set = Engine::SceneObject::Create("CardAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = "Card";
        set->Assets = {Brevant::Scenes::Cards::UIPopupCardSortTemplate::Make()};
    }
};

}  // namespace CardTests
