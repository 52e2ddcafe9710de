#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardLogic.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardView.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The list of the running event's point rewards the tower page's reward button opens: each threshold
// with what it pays, those the player's total reached marked got and the next one to reach marked, the
// list started near it.
class UIPopupEventTowerRewardController : public Engine::Component, public UI::IScrollInitializedListener {
public:
    static constexpr const char* ContentPath = "EventTower/UIPopupEventTowerReward";

    // None when the popup cannot open.
    static UIPopupEventTowerRewardController* Open(std::int32_t eventItemCount, std::string eventItemName);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;

    const UIPopupEventTowerRewardLogic& Logic() const { return logic; }

    Engine::Ref<UIPopupEventTowerRewardView> view;

private:
    void init(std::int32_t count, std::string itemName);
    void fillRow(int number, UIPopupEventTowerRewardListPrefab& row);

    std::int32_t eventItemCount = 0;
    std::string eventItemName;
    UIPopupEventTowerRewardLogic logic;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
