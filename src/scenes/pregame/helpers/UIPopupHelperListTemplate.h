#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The helper list popup's contents: the mission line, the filter and refresh buttons and the
// recycling list of helper rows, with the row and its member icon.
class UIPopupHelperListTemplate {
public:
    static constexpr float Width = 640.0f;
    static constexpr float RowHeight = 150.0f;
    static constexpr float ListHeight = 600.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
    static std::shared_ptr<Engine::Template> MemberIcon();
};

}  // namespace Brevant::App::PreGame
