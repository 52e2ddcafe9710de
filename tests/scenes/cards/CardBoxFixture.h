/*
 * Prepares a logged-in player for the card box popups and finds the popup a test has opened. SetUp
 * logs in and registers the card templates; a test then calls box for the configuration and jewels
 * for the wallet before it creates a popup, and reads the result through shown and text.
 * Configuration and wallet live in process-wide singletons, so the helpers can be static.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/limit/CardMaxLimitterTemplates.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterConfirmationController.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterController.h"
#include "services/ServiceFixture.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace CardTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Scenes::Cards::UIPopupCardMaxLimitterConfirmationController;
using Brevant::Scenes::Cards::UIPopupCardMaxLimitterController;

// A logged-in client against the local server's player store, with the card screens' "Card" set and a
// card box configured as the arguments say.
class CardBoxFixture : public ServiceTests::ServiceFixture {
protected:
    // Values are strings, as the configuration table stores them. An empty one leaves its row out,
    // which lets a test run with a setting missing.
    struct Box {
        std::string base, ceiling, price, increment;
    };
    // The game's own sample configuration, which the local server sells by too.
    static constexpr const char* GameBase = "100";

    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("card-box");
        auto* set = Engine::SceneObject::Create("CardAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = "Card";
        set->Assets = Brevant::Scenes::Cards::CardMaxLimitterTemplates::Set();
    }

    static DataManager& data() { return DataManager::Instance(); }

    // The configuration rows, the ones named empty left out.
    static void box(const Box& values) {
        std::vector<BrevantConfigMst> rows;
        for (const auto& [name, value] :
             std::vector<std::pair<const char*, std::string>>{{"maxValue_UserCard", values.base},
                                                              {"maxValue_UserCardRefillLimit", values.ceiling},
                                                              {"unitPrice_UserCardRefill", values.price},
                                                              {"increment_UserCardRefill", values.increment}}) {
            if (value.empty()) {
                continue;
            }
            BrevantConfigMst row;
            // Ids count only the rows kept, from 1: with an empty base, the ceiling row gets id 1.
            row.brevantConfigMstId = static_cast<std::int32_t>(rows.size()) + 1;
            row.configName = name;
            row.configData = value;
            rows.push_back(row);
        }
        auto& table = MemberMasterTables::Current().configs;
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        // The rows have to be inserted before Expand loads the table, and the count is polled
        // afterwards until it matches them.
        table.Expand(nullptr);
        // A failed assertion leaves only this function; a caller that must stop too has to wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
    // Free jewels come first, paid ones second; the two are stored separately.
    static void jewels(std::uint64_t free, std::uint64_t paid) {
        data().User().SetJewelFree(free);
        data().User().SetJewel(paid);
    }

    template <class Popup>
    static Popup* shown() {
        // Returns on the first pass, so with several popups of one type the first one found is
        // taken; with none the result is null.
        for (Popup* popup : Engine::SceneObject::FindComponentsOfType<Popup>()) {
            return popup;
        }
        return nullptr;
    }
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) { return widget ? widget->Text() : "<none>"; }
};

}  // namespace CardTests
