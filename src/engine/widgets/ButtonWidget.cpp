/*
 * Emits Clicked for a pointer click or a call to Press, but only while interactable.
 */
#include "engine/widgets/ButtonWidget.h"

namespace Engine {

void ButtonWidget::Press() {
    if (IsInteractable()) {
        Clicked.Emit();
    }
}

void ButtonWidget::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

}  // namespace Engine
