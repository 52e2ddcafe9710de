/*
 * Places card faces in their slots and keeps at most one selection mark lit. A tap moves the mark
 * first and then tells the controller, which holds the actual choice.
 */
#include "ui/dialogs/UIPopupCardLoveView.h"

#include "engine/scene/SceneObject.h"
#include "ui/dialogs/UIPopupCardLoveController.h"

namespace Brevant::UI {

void UIPopupCardLoveView::SetUI(const std::vector<std::optional<CardBasePrefab::ClassData>>& records) {
    // Stops at the shorter list, so surplus records are ignored and surplus slots get no face.
    for (std::size_t i = 0; i < records.size() && i < transCard.size(); ++i) {
        if (records[i] && transCard[i]) {
            CardBasePrefab::Make(*records[i], transCard[i]);
        }
    }
    hideMarks();
}

void UIPopupCardLoveView::OnClick(int num) {
    // An invalid slot is turned away before the marks are cleared, so the current selection and
    // its mark stay.
    if (num < 0 || num >= static_cast<int>(imageSelect.size())) {
        return;
    }
    hideMarks();
    // A slot whose mark is none can still be chosen: the controller is told either way.
    if (const auto& mark = imageSelect[static_cast<std::size_t>(num)]) {
        mark->GetSceneObject()->SetActive(true);
    }
    if (controller) {
        controller->OnClick(num);
    }
}

void UIPopupCardLoveView::hideMarks() {
    for (const auto& mark : imageSelect) {
        if (mark) {
            mark->GetSceneObject()->SetActive(false);
        }
    }
}

}  // namespace Brevant::UI
