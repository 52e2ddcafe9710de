#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Migration {

// The old account's balance, paid and free, shown before the player lets it move here.
class RequestMigrationConfirmView : public UI::UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> chargeValue;
    Engine::Ref<Engine::TextWidget> freeValue;
};

}  // namespace Brevant::Scenes::Migration
