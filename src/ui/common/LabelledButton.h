#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Brevant::UI {

class UIButton;

// A plain button of the screens built in code: a coloured rectangle `size` big, centred `offset` from its
// parent's middle, with its text in the middle in the default font, which lets the button take the touch.
class LabelledButton {
public:
    static UIButton* Add(const char* name, Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                         Engine::Color color, std::string_view text, int fontSize);
};

}  // namespace Brevant::UI
