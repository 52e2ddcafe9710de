/*
 * Appends one filled row to the grid per entry, in the order given; nothing is cleared, so calling
 * CreateList twice would list the steps twice.
 */
#include "scenes/home/popups/stars/UIPopupStarRewardView.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Home {

void UIPopupStarRewardView::CreateList(const std::vector<UIPopupStarRewardListPrefab::ClassData>& rows) {
    if (!objListPrefab) {
        return;
    }
    for (const auto& data : rows) {
        if (auto* row = objListPrefab->Instantiate(transGrid.Get())->GetComponent<UIPopupStarRewardListPrefab>()) {
            row->SetUI(data);
        }
    }
}

}  // namespace Brevant::Scenes::Home
