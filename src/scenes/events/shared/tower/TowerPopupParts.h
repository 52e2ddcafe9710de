#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/ImageWidget.h"

namespace Engine {
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::PreGame::Event::Tower {

// The pieces the tower page's popup templates share beside their recycling list: the row's marks and
// card holder.
class TowerPopupParts {
public:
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
