/*
 * Writes the eased position in world space, so a moving parent does not shift the path the tween
 * follows.
 */
#include "puzzle/stage/tween/MoveWorld.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Puzzle {

std::shared_ptr<MoveWorld> MoveWorld::Create(Engine::SceneObject* target, float seconds, Engine::Vec3 start,
                                             Engine::Vec3 end, Easing::Func easing, float wait,
                                             std::function<void()> onFinish) {
    // Instantiating with MoveWorld makes the timing reach the override below instead of the
    // local-space write.
    return make<MoveWorld>(target, seconds, start, end, easing, wait, std::move(onFinish));
}

void MoveWorld::Interpolate(const Engine::Vec3& start, const Engine::Vec3& end, float fraction) {
    if (Target) {
        Target->GetTransform()->SetPosition(eased(start, end, fraction));
    }
}

}  // namespace Brevant::Scenes::Puzzle
