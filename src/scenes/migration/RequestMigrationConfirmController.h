#pragma once

#include <functional>

#include "platform/quenta/MigrationCodeVerifyResult.h"
#include "scenes/migration/RequestMigrationConfirmView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Migration {

// The last question of a transfer: this account, with this balance? Yes moves it; No closes only this.
class RequestMigrationConfirmController
    : public UI::UIController<UI::UITouchCheck::Context, RequestMigrationConfirmView> {
public:
    static constexpr const char* PrefabPath = "Top/PopUpDataMigrationConfirm";
    static constexpr const char* TitleKey = "TopMenu_0000";

    // None, with a warning, when the template is missing or cannot be framed.
    static RequestMigrationConfirmController* Open(const QuentaGameLib::MigrationCodeVerifyResult& result,
                                                   std::function<void()> confirmed);
};

}  // namespace Brevant::Scenes::Migration
