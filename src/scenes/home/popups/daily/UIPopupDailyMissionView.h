#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionListPrefab.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Home {

class UIPopupDailyMissionController;

// The daily missions popup's list: one row of the row template per model row, under the grid.
class UIPopupDailyMissionView : public UI::UIDialogView {
public:
    void CreateList(const std::vector<UIPopupDailyMissionListPrefab::ClassData>& rows);
    // A row's collect button, passed on to the controller.
    void OnClickGet(UIPopupDailyMissionListPrefab& row);
    const std::vector<Engine::Ref<UIPopupDailyMissionListPrefab>>& Rows() const { return rows; }

    Engine::Ref<UIPopupDailyMissionController> controller;
    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;

private:
    std::vector<Engine::Ref<UIPopupDailyMissionListPrefab>> rows;
};

}  // namespace Brevant::Scenes::Home
