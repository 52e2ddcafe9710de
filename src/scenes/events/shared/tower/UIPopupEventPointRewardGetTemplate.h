#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The point reward popup's contents: the event point total over the recycling list of rewards reached,
// and its row.
class UIPopupEventPointRewardGetTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float RowHeight = 110.0f;
    static constexpr float ListHeight = 440.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
