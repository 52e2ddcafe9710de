#pragma once

#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Shop {

// The guardian's consent: its text and its transaction-terms button are the template's.
class UIPopupShopParentalControlView : public UI::UIDialogView {};

}  // namespace Brevant::Scenes::Shop
