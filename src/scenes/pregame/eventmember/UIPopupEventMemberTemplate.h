#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame {

// The event member popup's contents: the comments with the event item, and the column of member rows;
// also the row with its member icon.
class UIPopupEventMemberTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float RowHeight = 130.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::PreGame
