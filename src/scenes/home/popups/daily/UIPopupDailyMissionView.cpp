/*
 * Turns the mission data into rows under the grid and passes a row's collect click on to the
 * controller, so that rows need to know only their view.
 */
#include "scenes/home/popups/daily/UIPopupDailyMissionView.h"

#include "engine/scene/SceneObject.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionController.h"

namespace Brevant::Scenes::Home {

void UIPopupDailyMissionView::CreateList(const std::vector<UIPopupDailyMissionListPrefab::ClassData>& data) {
    // Without a row template the list stays empty, and no error is raised.
    if (!objListPrefab) {
        return;
    }
    for (const auto& entry : data) {
        Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
        auto* row = made->GetComponent<UIPopupDailyMissionListPrefab>();
        if (!row) {
            continue;
        }
        // Set before the row is filled, so the row can already reach its view while SetUI runs.
        row->view = this;
        row->SetUI(entry);
        // Rows are appended in data order, after those of an earlier call.
        rows.emplace_back(row);
    }
}

void UIPopupDailyMissionView::OnClickGet(UIPopupDailyMissionListPrefab& row) {
    if (controller) {
        controller->OnClickGet(row);
    }
}

}  // namespace Brevant::Scenes::Home
