#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::Dialog {

// The display of the verified age group: a label per group, whose text up to the delimiter is the
// group's name, and the line that names the player's group.
class UIDialogVerifyAgeView : public UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> minorJuniorGroupText;
    Engine::Ref<Engine::TextWidget> minorSeniorGroupText;
    Engine::Ref<Engine::TextWidget> adultGroupText;
    Engine::Ref<Engine::TextWidget> ageGroupText;
    char delimiter = ':';
};

}  // namespace Brevant::UI::Dialog
