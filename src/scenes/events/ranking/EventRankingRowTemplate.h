#pragma once

#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Events::Ranking {

class EventRankingListElement;

// The layout both rankings' rows share on a row `size` big: the rank badges on the left, the member
// icon, the name over the stars and the event score, the title icon at the top right, and the marks of
// the player's own row. A row adds its own texts in the space on the right.
class EventRankingRowTemplate {
public:
    static constexpr float IconSide = 110.0f;

    static void Common(Engine::SceneObject& root, EventRankingListElement& row, Engine::Vec2 size);
};

}  // namespace Brevant::Scenes::Events::Ranking
