#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace Brevant::UI {

// The member icon of the lists that show other players' members (helpers, friends, rankings): a square of
// the ground colour with the costume's background, the member, its level in the text colour, the boost
// marks, and a button whose press held long enough is a long press alone (its release is no tap). The
// look by default is the player lists' (the helper list's and the friends').
class CharaIconTemplate {
public:
    static constexpr float Side = 120.0f;

    struct Look {
        float side = Side;
        Engine::Color ground{1.0f, 0.98f, 0.93f, 1.0f};
        Engine::Color text{0.58f, 0.33f, 0.18f, 1.0f};
        Engine::Color mark{0.95f, 0.45f, 0.2f, 1.0f};
    };

    static std::shared_ptr<Engine::Template> Make(const Look& look);
    // In the player lists' look.
    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::UI
