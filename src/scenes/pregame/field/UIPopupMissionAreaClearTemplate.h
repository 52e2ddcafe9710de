#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The contents of the area reward popup: the banner, a list of four rows in view with its scroll area,
// and the row template (area number, mission range, reward picture or card, name, count, the current
// and earned marks).
class UIPopupMissionAreaClearTemplate {
public:
    static constexpr float Width = 620.0f;
    static constexpr float RowHeight = 110.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeRow();
};

}  // namespace Brevant::App::PreGame
