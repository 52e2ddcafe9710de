#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::UI {

// The member icon the player lists share (helpers, friends): the member's picture on its ground, its
// level, the event and mission boost marks, and a button whose long press is that alone, its release
// no tap.
class CharaIconTemplate {
public:
    static constexpr float Side = 120.0f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::UI
