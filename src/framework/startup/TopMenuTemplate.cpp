/*
 * Turns a fixed table of entries into the top menu's buttons. Make wraps Build in a template, and
 * Build adds one button for each entry in table order, so a new entry needs only a new row.
 */
#include "framework/startup/TopMenuTemplate.h"

#include "foundation/text/LocalizeUtil.h"
#include "framework/startup/TitlePopupColumn.h"
#include "framework/startup/TopMenuController.h"

namespace Brevant::Core::Scene {
namespace {

// The key is used twice: as the button's object name and to look up its label.
struct Entry {
    const char* key;
    void (*onClick)();
};

// In the order the menu lists them.
constexpr Entry kEntries[] = {
    {"TopMenu_0000", TopMenuController::OnMigrationMenuClicked},
    {"TopMenu_0001", TopMenuController::OnTermsMenuClicked},
    {"TopMenu_0004", TopMenuController::OnContactMenuClicked},
    {"TopMenu_0003", TopMenuController::OnCacheClearMenuClicked},
    {"TopMenu_0002", TopMenuController::OnGoldTermsMenuClicked},
};

}  // namespace

std::shared_ptr<Engine::Template> TopMenuTemplate::Make() {
    // The name must match the last part of TopMenuController::ContentPath.
    return std::make_shared<Engine::Template>(Name, Build);
}

void TopMenuTemplate::Build(Engine::SceneObject& root) {
    TitlePopupColumn column(root);
    for (const Entry& entry : kEntries) {
        column.Button(entry.key, Localizer::LocalizeUtil::GetString(entry.key), entry.onClick);
    }
}

}  // namespace Brevant::Core::Scene
