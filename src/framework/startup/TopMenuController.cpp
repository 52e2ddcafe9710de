/*
 * Opens the title's menu as a popup and holds the actions behind its entries. Open loads the
 * contents from the title's asset set; the handlers are static and keep no state, so the menu's
 * buttons can call them without an object. Moving data and clearing the cache go through a
 * question first, while the other entries open their page or popup at once.
 */
#include "framework/startup/TopMenuController.h"

#include <string>
#include <utility>

#include "assets/reset/AssetsDeleter.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/home/UIPopupContactController.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "scenes/migration/RequestMigrationController.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Core::Scene {

void TopMenuController::Open() {
    auto content = PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    // Without the contents there is nothing to choose from, so the tap ends with a warning and no
    // popup.
    if (!content) {
        Debug::LogWarning(std::string("TopMenu: no ") + ContentPath);
        return;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.objPopupContents = content->Instantiate();
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
}

void TopMenuController::OnMigrationMenuClicked() {
    UI::UIDialogYesNo::Open(
        Localizer::LocalizeUtil::GetString(MigrationKey),
        [] { Scenes::Migration::RequestMigrationController::Open(); }, nullptr);
}

void TopMenuController::OnTermsMenuClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TermsOfService);
}

// Uses the same legal page as the jewel terms button of the terms dialog.
void TopMenuController::OnGoldTermsMenuClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TermsOfJuwel);
}

void TopMenuController::OnContactMenuClicked() {
    UI::Menu::UIPopupContactController::Open();
}

void TopMenuController::OnCacheClearMenuClicked() {
    UI::UIDialogYesNo::Open(
        Localizer::LocalizeUtil::GetString(CacheClearKey),
        [] {
            // The message is opened from the callback and not after this call, so it cannot appear
            // before the deleter reports back.
            Utility::AssetsDeleter::Start([](bool) {
                UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(CacheClearedKey), nullptr);
            });
        },
        nullptr);
}

}  // namespace Brevant::Core::Scene
