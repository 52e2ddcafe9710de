#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brevant::UI {

class CommonUIList;

// The parts of a popup template's recycling list: the scrolled area with its recycling content, and the
// rectangle of a row.
class RecyclingListTemplate {
public:
    // A scrolled area `size` big at `offset` whose content recycles `visibleRows` copies of `row`.
    static CommonUIList* List(Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                              std::shared_ptr<Engine::Template> row, int visibleRows);
    // A row's rectangle, hung from its place in the list by its top edge as the list's content is.
    static void RowRoot(Engine::SceneObject& root, Engine::Vec2 size);
};

}  // namespace Brevant::UI
