/*
 * Opens the popup listing a play's mission rewards and hands back its rows on request. Open makes
 * the popup, places and fills one row per reward, then shows it, so the list is complete before it
 * appears.
 */
#include "scenes/events/shared/UIPopupEventRewardGetController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::Events {

UIPopupEventRewardGetController* UIPopupEventRewardGetController::Open(const std::vector<Row::ClassData>& listData,
                                                                       std::function<void()> onFinish) {
    using PopupParts = PreGame::Event::Tower::TowerPopup;
    // onFinish is copied here and moved only into Show below, as both calls need it.
    auto* popup = PopupParts::Make<UIPopupEventRewardGetController>(ContentPath, onFinish);
    if (!popup) {
        return nullptr;
    }
    if (popup->objListPrefab && popup->transGrid) {
        for (const auto& data : listData) {
            Engine::SceneObject* placed = popup->objListPrefab->Instantiate(popup->transGrid);
            if (auto* row = placed->GetComponent<Row>()) {
                row->SetUI(data);
            }
        }
    }
    PopupParts::Show(*popup, " ", std::move(onFinish));
    return popup;
}

std::vector<UIPopupEventRewardGetController::Row*> UIPopupEventRewardGetController::Rows() const {
    // Rows are found under the grid rather than kept in a list; without a grid the result is
    // empty.
    return transGrid ? transGrid->GetSceneObject()->GetComponentsInChildren<Row>(true) : std::vector<Row*>{};
}

}  // namespace Brevant::Scenes::Events
