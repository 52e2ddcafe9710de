#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The area-complete popup's contents: the paid item's picture over its name and count, and the note
// about the added hard missions.
class UIPopupEventTowerAreaCompTemplate {
public:
    // The tower page's folder of templates.
    static constexpr const char* Directory = "EventTower";
    static constexpr float Width = 560.0f;
    static constexpr float Height = 320.0f;
    static constexpr const char* AddMissionText = "ハードミッションが追加されました！";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
