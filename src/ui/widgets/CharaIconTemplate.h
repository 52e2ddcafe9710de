#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace Brevant::UI {

// The member icon of the lists that show other players' members: a square of the ground colour with the
// costume's background, the member, its level in the text colour, the boost marks, and a button whose
// press held long enough is a long press alone (its release is no tap).
class CharaIconTemplate {
public:
    struct Look {
        float side = 120.0f;
        Engine::Color ground;
        Engine::Color text;
        Engine::Color mark;
    };

    static std::shared_ptr<Engine::Template> Make(const Look& look);
};

}  // namespace Brevant::UI
