#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Puzzle {

class Move;

// The base of the puzzle's small effect components: places its object and, given a life above 0,
// has the engine destroy the object that many seconds later. A life of 0 or less keeps it.
class EffectItem : public Engine::Component {
public:
    // Under parent, keeping its world placement, then at the world position.
    virtual void Init(Engine::Transform* parent, Engine::Vec3 position, float lifeTime);
    virtual void Init(Engine::Vec3 position, float lifeTime);

protected:
    // Advances a held move by the frame time and drops it once it has finished. The move's end may
    // start the next use, with a move of its own, which is then kept.
    static void AdvanceMove(std::shared_ptr<Move>& held);
};

}  // namespace Brevant::Scenes::Puzzle
