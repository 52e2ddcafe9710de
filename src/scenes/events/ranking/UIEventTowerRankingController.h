#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/events/ranking/UIEventTowerRankingModel.h"
#include "scenes/events/ranking/UIEventTowerRankingView.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Events::Ranking {

// The tower event's ranking, which the tower page's ranking button opens with the server's answer: its
// players highest total first, each with its full clears, the event item it collected and its last
// login; a long press on a row's member opens that member in the member panel.
class UIEventTowerRankingController : public Engine::Component, public UI::IScrollInitializedListener {
public:
    static constexpr const char* ContentPath = "EventTower/UIPopupEventTowerRanking";

    // None when the popup cannot open; onClose runs when the player closes it.
    static UIEventTowerRankingController* Open(const Data::TypeMap::Event::EventTowerRankingRes& response,
                                               std::int32_t eventId, std::function<void()> onClose);
    // The popup's title for the event.
    static std::string Title(std::int32_t eventId);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;

    UIEventTowerRankingModel& Model() { return model; }

    Engine::Ref<UIEventTowerRankingView> view;

private:
    void fillRow(int number, UIEventTowerRankingListElement& row);

    UIEventTowerRankingModel model;
    std::string komaName;
};

}  // namespace Brevant::Scenes::Events::Ranking
