/*
 * Opens the tower ranking popup, puts the answer's players in the model and fills list rows from
 * it on demand. Open stores the data; when the list reports itself initialised, the view gives its
 * rows a callback into fillRow, which looks up the model's row by number.
 */
#include "scenes/events/ranking/UIEventTowerRankingController.h"

#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/events/ranking/UIEventTowerRankingListElement.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::Events::Ranking {

UIEventTowerRankingController* UIEventTowerRankingController::Open(
    const Data::TypeMap::Event::EventTowerRankingRes& response, std::int32_t eventId, std::function<void()> onClose) {
    using PreGame::Event::Tower::TowerPopup;
    auto* popup = TowerPopup::Make<UIEventTowerRankingController>(ContentPath, onClose);
    if (!popup) {
        return nullptr;
    }
    // onClose is moved only here, at its last use, because Make above still needs it.
    TowerPopup::Show(*popup, Title(eventId), std::move(onClose));
    popup->model.Init(response);
    return popup;
}

std::string UIEventTowerRankingController::Title(std::int32_t eventId) {
    using Localizer::LocalizeUtil;
    const std::string eventName = LocalizeUtil::GetString("EventTitle_" + std::to_string(eventId));
    return "<size=30>" + LocalizeUtil::GetString("PreGame_0057", eventName) + "</size>";
}

void UIEventTowerRankingController::OnInitializedScroll(UI::CommonUIList& scroll) {
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    // Without a cycle the name stays empty and the rows' item label shows its suffix alone.
    komaName = cycle ? cycle->komaName : std::string();
    if (view) {
        // The rows keep this callback, so it tests its reference to the controller before filling.
        view->InitScroll(scroll, [self = Engine::Ref<UIEventTowerRankingController>(this)](
                                     int number, UIEventTowerRankingListElement& row) {
            if (self) {
                self->fillRow(number, row);
            }
        });
    }
    // Started last: a row without a callback ignores its number change, and the callback reads
    // komaName.
    scroll.StartList(model.UserCount());
}

void UIEventTowerRankingController::fillRow(int number, UIEventTowerRankingListElement& row) {
    row.UpdateDisplay(model.GetUser(number), komaName);
}

}  // namespace Brevant::Scenes::Events::Ranking
