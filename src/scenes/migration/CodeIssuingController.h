#pragma once

#include <functional>

#include "scenes/migration/CodeIssuingLogic.h"
#include "scenes/migration/CodeIssuingView.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Migration {

// The issuing popup of the old device: it opens once the account service has answered the account's
// code, and its Yes stays until the password is registered and the confirmation shows the code.
class CodeIssuingController : public UI::UIController<CodeIssuingLogic, CodeIssuingView> {
public:
    static constexpr const char* PrefabPath = "Menu/CodeIssuing";
    static constexpr const char* TitleKey = "Migration_0000";

    // The controller while its code is asked for; none, with a warning, when the template is missing.
    // A refused request shows the service's error and destroys the popup unopened.
    static CodeIssuingController* Open();

    // onClose lets the frame go; the confirmation's close runs it.
    void OnOKClicked(std::function<void()> onClose);
    void OnCopyClicked();
    // Closes through the frame, so that the frame goes with its contents.
    void OnCancelClicked();
    // The help page on moving an account.
    static void OnMigrationInformation();

private:
    void init(UI::UIPopupFramePrefab::ClassData popup);
    void openWithCode(UI::UIPopupFramePrefab::ClassData popup);
};

}  // namespace Brevant::Scenes::Migration
