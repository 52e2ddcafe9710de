/*
 * Builds the popup's list by instantiating the row template once per reward and letting each row
 * fill itself.
 */
#include "scenes/result/events/UIPopupTowerClearRewardView.h"

namespace Brevant::Scenes::GameResult {

void UIPopupTowerClearRewardView::SetUI(const std::vector<UIPopupTowerClearRewardListPrefab::ClassData>& rows) {
    // Without a template no row is made and rowsMade stays as it was.
    if (!objListPrefab) {
        return;
    }
    for (const auto& data : rows) {
        Engine::SceneObject* made = objListPrefab->Instantiate(transGrid ? transGrid->GetTransform() : nullptr, true);
        if (auto* row = made->GetComponent<UIPopupTowerClearRewardListPrefab>()) {
            row->SetUI(data);
            rowsMade.emplace_back(row);
        }
    }
}

}  // namespace Brevant::Scenes::GameResult
