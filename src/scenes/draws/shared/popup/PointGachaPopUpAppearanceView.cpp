/*
 * Writes the count of grades and rebuilds the grid with a row from objListPrefab for each grade.
 */
#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceView.h"

#include <string>

#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Gacha::Popup {

void PointGachaPopUpAppearanceView::SetUI(const std::vector<ScrollListItemPointGachaAppear::ClassData>& grades) {
    UI::SetTextIfPresent(totalNumText, std::to_string(grades.size()));
    if (!transGrid || !objListPrefab) {
        return;
    }
    // Gone from the layout at once, destroyed at the frame's end.
    for (int i = transGrid->ChildCount() - 1; i >= 0; --i) {
        // Counting down keeps the indexes still to visit valid even if a child leaves the grid.
        Engine::SceneObject* child = transGrid->GetChild(i)->GetSceneObject();
        child->SetActive(false);
        Engine::Destroy(child);
    }
    for (const auto& grade : grades) {
        Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
        // A copy that is missing or lacks the row component is passed over, and later grades still
        // get their rows.
        if (auto* row = made ? made->GetComponent<ScrollListItemPointGachaAppear>() : nullptr) {
            row->SetUI(grade);
        }
    }
}

}  // namespace Brevant::Scenes::Gacha::Popup
