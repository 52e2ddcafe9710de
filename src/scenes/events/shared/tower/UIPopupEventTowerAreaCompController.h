#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompView.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The popup at the end of the area-clear show: what completing the area paid, with the note about the
// added hard missions when a normal area was completed.
class UIPopupEventTowerAreaCompController : public Engine::Component {
public:
    static constexpr const char* ContentPath = "EventTower/UIPopupEventTowerAreaComp";

    // onFinish runs when it closes, also at once when the popup cannot open.
    static UIPopupEventTowerAreaCompController* Open(bool isOpenHard, std::function<void()> onFinish,
                                                     const UIPopupEventTowerAreaCompView::ClassData& data);

    Engine::Ref<UIPopupEventTowerAreaCompView> view;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
