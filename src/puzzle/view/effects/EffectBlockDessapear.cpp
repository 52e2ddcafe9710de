/*
 * Shows one of five explosion looks on a reusable object and ends it by a timer. Init wakes the
 * object, places it, picks the look and starts the wait; when the wait ends, the object is
 * switched off and its completion is told.
 */
#include "puzzle/view/effects/EffectBlockDessapear.h"

#include <array>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"

namespace Brevant::Scenes::Puzzle {

using E_Effect = EffectManager::E_Effect;

void EffectBlockDessapear::Init(Engine::Transform* parent, Engine::Vec3 position, E_Effect effect,
                                Completion completion) {
    GetSceneObject()->SetActive(true);
    // A life of 0 keeps the base from scheduling the object's destruction; the wait below ends the
    // effect instead.
    EffectItem::Init(parent, position, 0.0f);
    onDeactive = std::move(completion);
    SetActiveEffect(effect);
    UtilityCoroutine::Run::WaitFunc(
        *this, [this] { finish(); }, lifeTime);
}

void EffectBlockDessapear::SetActiveEffect(E_Effect effect) {
    const std::array<Engine::SceneObject*, 5> looks{effect1.Get(), effect2.Get(), effect3.Get(),
                                                    effect4.Get(), effect5.Get()};
    // All five are checked before any is touched, so an incomplete set is never left half
    // switched.
    for (Engine::SceneObject* look : looks) {
        if (!look) {
            return;
        }
    }
    for (Engine::SceneObject* look : looks) {
        look->SetActive(false);
    }
    const std::array<E_Effect, 5> kinds{E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2,
                                        E_Effect::eExplosion_Normal3, E_Effect::eExplosion_Normal4,
                                        E_Effect::eExplosion_Normal5};
    // The two arrays pair up by index: eExplosion_Normal3 is entry 2 and shows effect3. An effect
    // outside the list leaves all five hidden.
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == effect) {
            looks[i]->SetActive(true);
        }
    }
}

// Deactivation comes before the completion, which may call Init again; the other order would
// switch that new use off.
void EffectBlockDessapear::finish() {
    GetSceneObject()->SetActive(false);
    Extensions::ActionExtension::SafeCall(onDeactive, this);
}

void EffectBlockDessapear::OnDestroy() {
    onDeactive = nullptr;
}

}  // namespace Brevant::Scenes::Puzzle
