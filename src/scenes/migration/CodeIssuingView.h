#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Migration {

// The account's transfer code and the password field; Yes waits for a password long enough.
class CodeIssuingView : public UI::UIDialogView {
public:
    static constexpr std::int32_t MinPasswordLength = 8;

    void OnValueChanged(const std::string& input);

    Engine::Ref<Engine::TextWidget> MigrationCodeText;
    Engine::Ref<Engine::TextField> PasswordInputField;
    Engine::Ref<UI::UIPopupInner> inner;
};

}  // namespace Brevant::Scenes::Migration
