#include "ui/dialogs/UIDialogOkView.h"

#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI {

void UIDialogOkView::SetText(std::string_view message, std::string_view buttonTitle) {
    // Either text may be missing from the template; the other is still set.
    SetTextIfPresent(mainMessage, message);
    SetTextIfPresent(buttonMessaage, buttonTitle);
}

}  // namespace Brevant::UI
