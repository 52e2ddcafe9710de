/*
 * Init has the logic build the list from the player's stages, and the view makes a row for each
 * entry that has something cleared.
 */
#include "scenes/home/popups/schedule/UIPopupAchievementView.h"

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "scenes/home/popups/schedule/UIPopupAchievementListPrefab.h"

namespace Brevant::Scenes::Home {

void UIPopupAchievementView::SetUI(const std::vector<UIPopupAchievementLogic::ClassData>& list) {
    if (!objListPrefab) {
        return;
    }
    for (const auto& entry : list) {
        // Skipped entries leave no gap, so a row's place under the grid need not match its index
        // in the list.
        if (!entry.HasAny()) {
            continue;
        }
        if (auto* row = objListPrefab->Instantiate(transGird.Get())->GetComponent<UIPopupAchievementListPrefab>()) {
            row->SetUI(entry);
        }
    }
}

void UIPopupAchievementController::Init() {
    const auto& musics = Core::Manager::DataManager::Instance().Musics;
    // Without a view or the player's stages nothing is built and the list stays empty.
    if (view && musics) {
        view->SetUI(UIPopupAchievementLogic().CreateAchivementList(*musics));
    }
}

}  // namespace Brevant::Scenes::Home
