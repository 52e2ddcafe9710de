/*
 * Declares the component that holds the popup's widgets and turns row data into row objects.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetListPrefab.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// The clear-target popup's contents: the mission's number over its three step targets.
class UIPopupEventTowerClearTargetView : public Engine::Component {
public:
    // {0} takes the mission number, so 7 gives "- ミッション7 -".
    static constexpr const char* MissionNameFormat = "- ミッション{0} -";

    void SetUI(std::int32_t missionNo, const std::vector<UIPopupEventTowerClearTargetListPrefab::ClassData>& rows);

    Engine::Ref<Engine::TextWidget> textMissionName;
    // Source of the rows; while this or transGrid is null, SetUI writes only the title.
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Transform* transGrid = nullptr;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
