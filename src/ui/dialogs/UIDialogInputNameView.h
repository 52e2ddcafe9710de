#pragma once

#include "ui/dialogs/UIDialogOkView.h"

namespace Brevant::UI {

// The view of the name entry: a message and a button label, as an OK dialog's view has them.
class UIDialogInputNameView : public UIDialogOkView {};

}  // namespace Brevant::UI
