/*
 * Applies each step of the tween as a local position write, with the fraction eased separately for
 * every axis.
 */
#include "puzzle/stage/tween/Move.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Puzzle {

std::shared_ptr<Move> Move::Create(Engine::SceneObject* target, float seconds, Engine::Vec3 start,
                                   Engine::Vec3 end, Easing::Func easing, float wait,
                                   std::function<void()> onFinish) {
    return make<Move>(target, seconds, start, end, easing, wait, std::move(onFinish));
}

Engine::Vec3 Move::eased(const Engine::Vec3& start, const Engine::Vec3& end, float fraction) const {
    // At fraction 1 this gives whatever the curve returns there, so the final resting place
    // depends on the curve ending at `end`.
    return {EasingFunc(start.x, end.x, fraction), EasingFunc(start.y, end.y, fraction),
            EasingFunc(start.z, end.z, fraction)};
}

void Move::Interpolate(const Engine::Vec3& start, const Engine::Vec3& end, float fraction) {
    // Without a target only the write is skipped; the base still counts time and calls OnFinish.
    if (Target) {
        Target->GetTransform()->SetLocalPosition(eased(start, end, fraction));
    }
}

}  // namespace Brevant::Scenes::Puzzle
