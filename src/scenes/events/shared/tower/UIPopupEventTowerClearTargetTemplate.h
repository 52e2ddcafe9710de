#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The clear-target popup's contents: the mission's number over a column of step targets, and the row.
class UIPopupEventTowerClearTargetTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float RowHeight = 110.0f;
    static constexpr int Steps = 3;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
