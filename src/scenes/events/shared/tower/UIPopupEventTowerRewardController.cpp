/*
 * Opens the reward popup and feeds its list on demand. Open makes the popup, runs init to load the
 * rows and fill the header, then shows it. Once the list is ready, OnInitializedScroll hooks the
 * rows' update callbacks to fillRow, which asks the logic for the row's data. The logic must be
 * loaded before then, as its count sets the list's length.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

UIPopupEventTowerRewardController* UIPopupEventTowerRewardController::Open(std::int32_t eventItemCount,
                                                                           std::string eventItemName) {
    auto* popup = TowerPopup::Make<UIPopupEventTowerRewardController>(ContentPath);
    if (!popup) {
        return nullptr;
    }
    popup->init(eventItemCount, std::move(eventItemName));
    TowerPopup::Show(*popup, Localizer::LocalizeUtil::GetString("SceneEventTower_0003"));
    return popup;
}

void UIPopupEventTowerRewardController::init(std::int32_t count, std::string itemName) {
    eventItemCount = count;
    eventItemName = std::move(itemName);
    // Without a running cycle, the event id and the banner id both fall back to 0.
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    logic.Init(cycle ? cycle->eventId : 0);
    if (view) {
        view->SetHeader(eventItemCount, cycle ? cycle->bannerAssetBundleId : 0);
    }
}

void UIPopupEventTowerRewardController::OnInitializedScroll(UI::CommonUIList& scroll) {
    const Engine::Ref<UIPopupEventTowerRewardController> self(this);
    // Callbacks are set before StartList, so that rows filled from then on reach fillRow.
    for (auto* row : scroll.GetSceneObject()->GetComponentsInChildren<UIPopupEventTowerRewardListPrefab>(true)) {
        row->OnUpdateNumber = [self](int number, UIPopupEventTowerRewardListPrefab& shown) {
            if (self) {
                self->fillRow(number, shown);
            }
        };
    }
    scroll.StartList(logic.Count());
    if (logic.Count() > 0) {
        // Read after StartList, since only filling a row can set Index(): row 4 gives position 6,
        // none found yet gives 1.
        scroll.SetScrollPosition(logic.Index() + 2);
    }
}

void UIPopupEventTowerRewardController::fillRow(int number, UIPopupEventTowerRewardListPrefab& row) {
    row.SetUI(logic.MakeRow(number, eventItemCount, Common::Utility::DateUtil::Now()));
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
