#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::Puzzle {

// A coin pick-up drawn 10 units in front of its position, for `lifeTime` seconds (one frame at 0 or
// less), after which it deactivates and tells its completion.
class EffectCoin : public Engine::Component {
public:
    using Completion = std::function<void(EffectCoin*)>;

    void Init(Engine::Transform* parent, Engine::Vec3 position, Completion completion);

    float lifeTime = 0.0f;

protected:
    void OnDestroy() override;

private:
    void finish();

    Completion onDeactive;
};

}  // namespace Brevant::Scenes::Puzzle
