#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetView.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The popup of a reward paid for the steps cleared over the whole tower: the paid item with the event
// item's name and the step totals. No screen opens it yet; its opener brings every value.
class UIPopupEventTowerTotalRewardGetController : public Engine::Component {
public:
    static constexpr const char* ContentPath = "EventTower/UIPopupEventTowerTotalRewardGet";

    // onFinish runs when it closes, also at once when the popup cannot open.
    static UIPopupEventTowerTotalRewardGetController* Open(std::function<void()> onFinish,
                                                           UIPopupEventTowerTotalRewardGetView::ClassData data);

    Engine::Ref<UIPopupEventTowerTotalRewardGetView> view;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
