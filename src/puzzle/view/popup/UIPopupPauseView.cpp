/*
 * Makes the pause popup's mission rows under the list root and keeps a reference to each. A
 * mission object is broken down into title and numbers, goes through the plain overload, and then
 * gets its steps and level fill. Both overloads return null when no row could be made.
 */
#include "puzzle/view/popup/UIPopupPauseView.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "puzzle/stage/missions/MissionItemBase.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// A title whose placeholder the goal fills; a title that is no format is shown as it is.
std::string missionTitleWithGoal(const std::string& title, uint64_t goal) {
    // A title that can't be formatted costs a warning and shows its raw text; the exception does
    // not reach the code that is filling the popup.
    try {
        return Solvane::CompositeFormat::Format(title, goal);
    } catch (const std::invalid_argument&) {
        Debug::LogWarning("UIPopupPauseView: mission title is no format: " + title);
        return title;
    }
}

}  // namespace

UIPopupPauseMissionItem* UIPopupPauseView::AddMissionItem(const MissionItemBase& mission) {
    UIPopupPauseMissionItem* row =
        AddMissionItem(missionTitleWithGoal(mission.MissionTitle(), mission.ProgressMax()), mission.CurrentProgress(),
                       mission.ProgressMax());
    // The plain overload has already run Init, which switches the tower block off, so the steps
    // have to follow it to stay visible.
    if (row) {
        row->SetTowerStep(mission.ClearBorders(), mission.ProgressMax());
        row->SetGageColor(static_cast<int32_t>(mission.CurrentLevel()));
    }
    return row;
}

UIPopupPauseMissionItem* UIPopupPauseView::AddMissionItem(const std::string& description, uint64_t current,
                                                          uint64_t maximum) {
    UIPopupPauseMissionItem* row = createItem();
    if (row) {
        row->Init(description, current, maximum);
    }
    return row;
}

void UIPopupPauseView::HydeMissionRoot() {
    if (Engine::Transform* root = missionListRoot.Get()) {
        root->GetSceneObject()->SetActive(false);
    }
}

UIPopupPauseMissionItem* UIPopupPauseView::createItem() {
    if (!missionItemPref || !missionListRoot) {
        Debug::LogWarning("UIPopupPauseView: no mission row template");
        return nullptr;
    }
    Engine::SceneObject* made = missionItemPref->Instantiate(missionListRoot.Get(), true);
    auto* row = made->GetComponent<UIPopupPauseMissionItem>();
    // An instance without the row component is not kept in rows_ and comes back as null, which
    // makes both overloads skip the filling.
    if (row) {
        rows_.emplace_back(row);
    }
    return row;
}

}  // namespace Brevant::Scenes::Puzzle
