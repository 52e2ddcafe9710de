#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower reward list's contents: the event banner and the point total over the recycling list of
// thresholds, and its row with its open and locked faces.
class UIPopupEventTowerRewardTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float RowHeight = 120.0f;
    static constexpr float ListHeight = 360.0f;
    static constexpr const char* LockText = "？？？";

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
