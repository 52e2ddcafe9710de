#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/effects/EffectItem.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Puzzle {

// A skill's own delete effect on one erased piece: one of five explosion looks, shown for `lifeTime`
// seconds (one frame at 0 or less), after which it deactivates and tells its completion.
class EffectBlockDessapear : public EffectItem {
public:
    using Completion = std::function<void(EffectBlockDessapear*)>;

    void Init(Engine::Transform* parent, Engine::Vec3 position, EffectManager::E_Effect effect,
              Completion completion);
    using EffectItem::Init;
    // A template missing any of the five looks is left as it is.
    void SetActiveEffect(EffectManager::E_Effect effect);

    Engine::Ref<Engine::SceneObject> effect1;
    Engine::Ref<Engine::SceneObject> effect2;
    Engine::Ref<Engine::SceneObject> effect3;
    Engine::Ref<Engine::SceneObject> effect4;
    Engine::Ref<Engine::SceneObject> effect5;
    float lifeTime = 0.0f;

protected:
    void OnDestroy() override;

private:
    void finish();

    Completion onDeactive;
};

}  // namespace Brevant::Scenes::Puzzle
