#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Home {

// The list of Home's list popups: a column of rows that grows with them, scrolled up and down inside a
// rectangle of the given size; the column is where the rows go.
class ScrolledColumn {
public:
    static Engine::Transform* Add(const std::string& name, Engine::Transform* parent, float width, float height);
};

}  // namespace Brevant::Scenes::Home
