/*
 * Reuses Move's timing, easing and target handling and replaces only the final write, so `Start`
 * and `End` are read as world coordinates.
 */
#pragma once

#include "puzzle/stage/tween/Move.h"

namespace Brevant::Scenes::Puzzle {

// Moves a scene object's world position.
class MoveWorld : public Move {
public:
    // Hides Move::Create; the null easing default still ends up as Linear.
    static std::shared_ptr<MoveWorld> Create(Engine::SceneObject* target, float seconds, Engine::Vec3 start,
                                             Engine::Vec3 end, Easing::Func easing = nullptr,
                                             float wait = 0.0f, std::function<void()> onFinish = nullptr);

    void Interpolate(const Engine::Vec3& start, const Engine::Vec3& end, float fraction) override;
};

}  // namespace Brevant::Scenes::Puzzle
