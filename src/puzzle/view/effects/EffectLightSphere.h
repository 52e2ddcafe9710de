#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/effects/EffectItem.h"

namespace Engine {
class ParticleEmitter;
}

namespace Brevant::Scenes::Puzzle {

// A light sphere flying from the board to a meter on a cubic ease-out. It keeps the depth it started
// at, ends on arrival or on the first frame within `eraseDistanceThreshold` of its goal, then hands
// itself back and plays the gauge sound; it stays active, as the pool reuses it.
class EffectLightSphere : public EffectItem {
public:
    using Completion = std::function<void(EffectLightSphere*)>;

    void Init(Engine::Transform* parent, EffectManager::E_Effect effect, float lifeTime, Engine::Vec3 from,
              Engine::Vec3 to, Completion completion);
    using EffectItem::Init;

    bool IsFlying() const { return isTweening; }

    Engine::Ref<Engine::ParticleEmitter> lightEffect1;
    Engine::Ref<Engine::ParticleEmitter> lightEffect2;
    float eraseDistanceThreshold = 5.0f;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void arrive();

    Completion onDeactive;
    bool isTweening = false;
    Engine::Vec3 from;
    Engine::Vec3 to;
    Engine::Vec3 distance;
    float time = 0.0f;
    float duration = 0.0f;
    Engine::Transform* trans = nullptr;
};

}  // namespace Brevant::Scenes::Puzzle
