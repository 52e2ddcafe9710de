/*
 * Flies a sphere from a start to a goal, one step per update. Init stores the path and plays the
 * look that fits the effect; each update works out the position from the elapsed time, and arrival
 * stops the looks, calls the completion and then plays the sound. The flying flag gates all of
 * this.
 */
#include "puzzle/view/effects/EffectLightSphere.h"

#include <utility>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

using E_Effect = EffectManager::E_Effect;

void EffectLightSphere::OnCreate() {
    trans = GetTransform();
}

void EffectLightSphere::Init(Engine::Transform* parent, E_Effect effect, float lifeTime, Engine::Vec3 start,
                             Engine::Vec3 goal, Completion completion) {
    EffectItem::Init(parent, start, -1.0f);
    onDeactive = std::move(completion);
    // An effect in neither group plays no look, but the sphere still flies and still tells its
    // completion.
    Engine::ParticleEmitter* look = nullptr;
    if (effect == E_Effect::eLightSphere || effect == E_Effect::eLightSphereCenter ||
        effect == E_Effect::eLightSphereMacaronBonus) {
        look = lightEffect1.Get();
    } else if (effect == E_Effect::eLightSphere2 || effect == E_Effect::eLightSphereCenter2) {
        look = lightEffect2.Get();
    }
    if (look) {
        look->Play();
    }
    from = start;
    to = goal;
    distance = goal - start;
    time = 0.0f;
    duration = lifeTime;
    isTweening = true;
}

void EffectLightSphere::OnUpdate() {
    // A sphere taken down with its pool this frame no longer belongs to anyone.
    if (!isTweening || GetSceneObject()->IsDestroyRequested()) {
        return;
    }
    time += FrameTime::Current().delta;
    // t runs from -1 to 0 and e from 0 to 1, fast at first and slow at the end. With a duration of
    // 2 and 1 second elapsed, t is -0.5 and e is 0.875. A duration of 0 or less puts the sphere at
    // the goal in x and y at once.
    const float t = duration > 0.0f ? time / duration - 1.0f : 0.0f;
    const float e = t * t * t + 1.0f;
    const Engine::Vec3 now{from.x + distance.x * e, from.y + distance.y * e, from.z};
    trans->SetPosition(now);
    const Engine::Vec3 left = to - now;
    // Compared with the squared threshold, 25 for the default 5, which spares a square root. The
    // depth gap counts as well, so a goal 5 or more units away in depth is reached by time alone.
    const float squared = left.x * left.x + left.y * left.y + left.z * left.z;
    if (time >= duration || squared < eraseDistanceThreshold * eraseDistanceThreshold) {
        arrive();
    }
}

void EffectLightSphere::arrive() {
    // The flag and the looks are settled before the completion, which may start the next flight;
    // clearing them afterwards would stop that one.
    isTweening = false;
    for (Engine::ParticleEmitter* look : {lightEffect1.Get(), lightEffect2.Get()}) {
        if (look) {
            look->Stop();
        }
    }
    Extensions::ActionExtension::SafeCall(onDeactive, this);
    StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeComaGauge);
}

void EffectLightSphere::OnDestroy() {
    onDeactive = nullptr;
    isTweening = false;
}

}  // namespace Brevant::Scenes::Puzzle
