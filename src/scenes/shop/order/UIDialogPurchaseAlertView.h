#pragma once

#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::Dialog {

// The spending alert: its text is the template's.
class UIDialogPurchaseAlertView : public UIDialogView {};

}  // namespace Brevant::UI::Dialog
