#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::Dialog {

// The confirmation of a typed birth date: one line, whose template text is its format ({0} the year,
// {1} the month, {2} the day).
class UIDialogConfirmAgeVerificationView : public UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> birthDayText;
};

}  // namespace Brevant::UI::Dialog
