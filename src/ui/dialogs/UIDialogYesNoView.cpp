/*
 * Writes the three strings of a yes/no dialog into its labels; each answer goes to both its plain
 * and its TM label, whichever of them the template has.
 */
#include "ui/dialogs/UIDialogYesNoView.h"

#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI {

void UIDialogYesNoView::SetText(std::string_view message, std::string_view positiveText,
                                std::string_view negativeText) {
    SetTextIfPresent(mainMessage, message);
    SetTextIfPresent(leftTitle, negativeText);
    SetTextIfPresent(leftTitleTM, negativeText);
    SetTextIfPresent(rightTitle, positiveText);
    SetTextIfPresent(rightTitleTM, positiveText);
}

}  // namespace Brevant::UI
