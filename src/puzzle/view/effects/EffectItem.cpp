/*
 * Places an effect's object, optionally schedules its destruction, and advances the moves that
 * derived effects hold.
 */
#include "puzzle/view/effects/EffectItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tween/Move.h"

namespace Brevant::Scenes::Puzzle {

void EffectItem::Init(Engine::Transform* parent, Engine::Vec3 position, float lifeTime) {
    GetTransform()->SetParent(parent, true);
    Init(position, lifeTime);
}

void EffectItem::Init(Engine::Vec3 position, float lifeTime) {
    GetTransform()->SetPosition(position);
    if (lifeTime > 0.0f) {
        Engine::Destroy(GetSceneObject(), lifeTime);
    }
}

void EffectItem::AdvanceMove(std::shared_ptr<Move>& held) {
    if (!held) {
        return;
    }
    // This extra share keeps the move alive while its end callback runs, even if that callback
    // replaces or clears the held one. Only if the same move is still held is it dropped.
    const std::shared_ptr<Move> move = held;
    if (move->Apply(FrameTime::Current().delta) >= 0.0f && held == move) {
        held.reset();
    }
}

}  // namespace Brevant::Scenes::Puzzle
