#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"

namespace Engine {
class SceneObject;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class CommonUIList;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// The pieces the tower page's popup templates share: a recycling list of rows and the row's marks and
// card holder.
class TowerPopupParts {
public:
    // A scrolled area `size` big at `offset` whose content recycles `visibleRows` copies of the row.
    static UI::CommonUIList* List(Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                                  std::shared_ptr<Engine::Template> row, int visibleRows);
    // A list row's rectangle, hung from its place in the list by its top edge as the list's content is.
    static void RowRoot(Engine::SceneObject& root, Engine::Vec2 size);
    // A mark in a colour, hidden until a row shows it, with its caption.
    static Engine::ImageWidget* Mark(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                     Engine::Vec2 size, Engine::Color color, const std::string& caption);
    // The line over a reward list: the event point's name and the player's total.
    struct PointHeader {
        Engine::TextWidget* textEventName = nullptr;
        Engine::TextWidget* textEventNum = nullptr;
    };
    static PointHeader Header(Engine::Transform* parent, float y);
    // Where a card's face is made, scaled to a row's picture.
    static Engine::Transform* CardHolder(Engine::Transform* parent, Engine::Vec2 offset, float scale);
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
