/*
 * Places a coin effect in the world and ends it after a wait. Init may be called again after the
 * completion, since the object is only deactivated.
 */
#include "puzzle/view/effects/EffectCoin.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"

namespace Brevant::Scenes::Puzzle {

void EffectCoin::Init(Engine::Transform* parent, Engine::Vec3 position, Completion completion) {
    GetSceneObject()->SetActive(true);
    Engine::Transform* placed = GetTransform();
    placed->SetParent(nullptr, true);
    placed->SetParent(parent, true);
    // World position, set after the parenting so the parent does not shift it: a z of 3 becomes
    // -7.
    placed->SetPosition({position.x, position.y, position.z - 10.0f});
    // Keeping the world placement across the parent change can alter the local scale, so it is
    // reset afterwards.
    placed->SetLocalScale(Engine::Vec3::One());
    onDeactive = std::move(completion);
    UtilityCoroutine::Run::WaitFunc(
        *this, [this] { finish(); }, lifeTime);
}

void EffectCoin::finish() {
    GetSceneObject()->SetActive(false);
    Extensions::ActionExtension::SafeCall(onDeactive, this);
}

void EffectCoin::OnDestroy() {
    onDeactive = nullptr;
}

}  // namespace Brevant::Scenes::Puzzle
