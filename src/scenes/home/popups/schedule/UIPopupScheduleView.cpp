/*
 * Builds the schedule popup's list by asking the logic for the current and then the future entries
 * and instantiating a section for each list that has some. Sections are added under the grid and
 * never cleared here, so a second Init would show them twice.
 */
#include "scenes/home/popups/schedule/UIPopupScheduleView.h"

#include "engine/scene/SceneObject.h"
#include "scenes/home/popups/schedule/UIPopupScheduleListPrefab.h"

namespace Brevant::Scenes::Home {

using ScheduleSectionType = UIPopupScheduleLogic::ScheduleType;

void UIPopupScheduleView::AddSection(const std::vector<UIPopupScheduleLogic::ClassData>& entries, ScheduleSectionType type) {
    if (entries.empty() || !objListPrefab) {
        return;
    }
    if (auto* section = objListPrefab->Instantiate(transGrid.Get())->GetComponent<UIPopupScheduleListPrefab>()) {
        section->SetUI(entries, type);
    }
}

void UIPopupScheduleController::Init() {
    if (!view) {
        return;
    }
    const UIPopupScheduleLogic logic;
    view->AddSection(logic.CreateScheduleList(ScheduleSectionType::Now), ScheduleSectionType::Now);
    view->AddSection(logic.CreateScheduleList(ScheduleSectionType::Future), ScheduleSectionType::Future);
}

}  // namespace Brevant::Scenes::Home
