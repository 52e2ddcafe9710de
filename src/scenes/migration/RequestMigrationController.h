#pragma once

#include <functional>

#include "scenes/migration/RequestMigrationLogic.h"
#include "scenes/migration/RequestMigrationView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Migration {

// The transfer entry of the new device, opened from the title's top menu. Its Yes stays until the
// account has moved, so that a failed try keeps both inputs for the next one.
class RequestMigrationController : public UI::UIController<RequestMigrationLogic, RequestMigrationView> {
public:
    static constexpr const char* PrefabPath = "Top/PopUpDataMigration";
    static constexpr const char* TitleKey = "TopMenu_0000";

    // None, with a warning, when the template is missing or cannot be framed.
    static RequestMigrationController* Open();

    // onClose lets the frame go.
    void OnOKClicked(std::function<void()> onClose);

private:
    void listenToInputs();
};

}  // namespace Brevant::Scenes::Migration
