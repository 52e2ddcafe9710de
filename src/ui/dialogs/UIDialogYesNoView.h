#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI {

// The view of a yes/no dialog made from a template of its own. The negative answer sits on the left,
// the positive one on the right; a template has plain or rich labels, or both.
class UIDialogYesNoView : public UIDialogView {
public:
    // Each text the template has takes its string.
    void SetText(std::string_view message, std::string_view positiveText, std::string_view negativeText);

    Engine::Ref<Engine::TextWidget> mainMessage;
    Engine::Ref<Engine::TextWidget> leftTitle;
    Engine::Ref<Engine::TextWidget> rightTitle;
    Engine::Ref<Engine::TextWidget> leftTitleTM;
    Engine::Ref<Engine::TextWidget> rightTitleTM;
};

}  // namespace Brevant::UI
