#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI {

// The view of an OK dialog made from a template of its own: a message and the button's label.
class UIDialogOkView : public UIDialogView {
public:
    // Each text the template has takes its string.
    void SetText(std::string_view message, std::string_view buttonTitle);

    Engine::Ref<Engine::TextWidget> mainMessage;
    Engine::Ref<Engine::TextWidget> buttonMessaage;
};

}  // namespace Brevant::UI
