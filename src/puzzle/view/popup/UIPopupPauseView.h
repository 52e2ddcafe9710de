#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "puzzle/view/popup/UIPopupPauseMissionItem.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Puzzle {

class MissionItemBase;

// The pause popup's view: the mission list under its root, one row made from the row template per
// mission.
class UIPopupPauseView : public UI::UIDialogView {
public:
    // A tower row: the mission's title with its goal, its progress, its steps and its level's fill.
    UIPopupPauseMissionItem* AddMissionItem(const MissionItemBase& mission);
    // A simple row.
    UIPopupPauseMissionItem* AddMissionItem(const std::string& description, uint64_t current, uint64_t maximum);
    void HydeMissionRoot();

    const std::vector<Engine::Ref<UIPopupPauseMissionItem>>& Rows() const { return rows_; }

    Engine::Ref<Engine::Transform> missionListRoot;
    std::shared_ptr<Engine::Template> missionItemPref;

private:
    UIPopupPauseMissionItem* createItem();

    std::vector<Engine::Ref<UIPopupPauseMissionItem>> rows_;
};

}  // namespace Brevant::Scenes::Puzzle
