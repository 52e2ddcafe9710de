#pragma once

#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::Shop {

// The campaign pack's confirmation: its text is the template's.
class UIPopupCampaignJewlComfirmView : public UIDialogView {};

}  // namespace Brevant::UI::Shop
