#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Migration {

// The issued code once its password is set, for the player to note or copy.
class CodeIssuingConfirmView : public UI::UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> MigrationCodeText;
};

}  // namespace Brevant::Scenes::Migration
