#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Migration {

// The transfer entry: the code and the password of the old device. Yes waits until both can be right.
class RequestMigrationView : public UI::UIDialogView {
public:
    static constexpr std::int32_t MinPasswordLength = 8;
    static constexpr std::int32_t RequireMigrationCodeLength = 16;

    // Each keeps the input's length in characters, not bytes, and sets Yes by both lengths.
    void OnMigrationCodeChanged(const std::string& input);
    void OnPasswordChanged(const std::string& input);
    bool InputComplete() const;

    Engine::Ref<Engine::TextField> MigrationCodeText;
    Engine::Ref<Engine::TextField> PasswordInputField;
    Engine::Ref<UI::UIPopupInner> inner;
    std::int32_t migrationCodeLength = 0;
    std::int32_t passwordLength = 0;

private:
    void updateYes();
};

}  // namespace Brevant::Scenes::Migration
