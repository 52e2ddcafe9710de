/*
 * Hands control straight back: both enter and exit run their callback before returning, with no
 * animation between.
 */
#include "ui/UIDialogView.h"

#include "foundation/ActionExtension.h"

namespace Brevant::UI {

void UIDialogView::PlayEnter(std::function<void()> onEnter) {
    Extensions::ActionExtension::SafeCall(onEnter);
}

void UIDialogView::PlayExit(std::function<void()> onExit) {
    Extensions::ActionExtension::SafeCall(onExit);
}

}  // namespace Brevant::UI
