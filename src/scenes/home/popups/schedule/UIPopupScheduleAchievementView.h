#pragma once

#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Home {

// The schedule and achievement popup's own view: its lists are the two sub-controllers'.
class UIPopupScheduleAchievementView : public UI::UIDialogView {};

}  // namespace Brevant::Scenes::Home
