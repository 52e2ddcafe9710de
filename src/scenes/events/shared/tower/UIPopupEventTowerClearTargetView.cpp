/*
 * Writes the mission's number into the title and creates one row under the grid for each entry.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetView.h"

#include "engine/scene/SceneObject.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void UIPopupEventTowerClearTargetView::SetUI(
    std::int32_t missionNo, const std::vector<UIPopupEventTowerClearTargetListPrefab::ClassData>& rows) {
    if (textMissionName) {
        textMissionName->SetText(Solvane::CompositeFormat::Format(MissionNameFormat, missionNo));
    }
    if (!objListPrefab || !transGrid) {
        return;
    }
    // Rows are appended in the order of the vector and none is removed first, so this expects an
    // empty grid.
    for (const auto& data : rows) {
        Engine::SceneObject* made = objListPrefab->Instantiate(transGrid);
        if (auto* row = made->GetComponent<UIPopupEventTowerClearTargetListPrefab>()) {
            row->SetUI(data);
        }
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
