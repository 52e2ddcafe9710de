#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/missions/EventTowerMission.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetListPrefab.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetView.h"

namespace Engine {
class Sprite;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// The popup the tower page's mission panel opens: the shown mission's three step targets, what each
// pays and which are cleared, as they stand when it opens.
class UIPopupEventTowerClearTargetController : public Engine::Component {
public:
    using Row = UIPopupEventTowerClearTargetListPrefab::ClassData;
    static constexpr const char* ContentPath = "EventTower/UIPopupTowerMissionClearTarget";

    struct ClassData {
        std::int32_t MissionNo = 0;  // the number inside its area
        std::int32_t MissionId = 0;  // global id
        std::vector<std::shared_ptr<Engine::Sprite>> ProgressIcon;  // the small step icons 1 to 3
    };

    // None when the popup cannot open or the tower holds no such mission.
    static UIPopupEventTowerClearTargetController* Open(const ClassData& data);
    // The mission's steps 1 to 3 with their rewards and icons.
    static std::vector<Row> MakeRows(const App::ClientData::EventTowerMission& mission,
                                     const std::vector<std::shared_ptr<Engine::Sprite>>& icons);

    Engine::Ref<UIPopupEventTowerClearTargetView> view;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
