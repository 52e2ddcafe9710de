#include "ui/dialogs/UIDialogView.h"

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void UIDialogView::PlayEnter(const std::function<void()>& onEnter) {
    Extensions::ActionExtension::SafeCall(onEnter);
}

void UIDialogView::PlayExit(const std::function<void()>& onExit) {
    Extensions::ActionExtension::SafeCall(onExit);
}

}  // namespace Brevant::UI
