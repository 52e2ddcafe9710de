/*
 * Builds and runs position tweens whose timing comes from InterpolateAction. A shared template
 * factory fills in the fields, so a derived tween gets the same set-up and overrides only how the
 * position is written. The timing then calls `Interpolate` with a fraction, which is eased per
 * axis and written to the target.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "puzzle/stage/tween/InterpolateAction.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Puzzle {

// Moves a scene object's local position, each axis eased on its own.
class Move : public InterpolateAction<Engine::Vec3> {
public:
    // A null easing is Linear.
    static std::shared_ptr<Move> Create(Engine::SceneObject* target, float seconds, Engine::Vec3 start,
                                        Engine::Vec3 end, Easing::Func easing = nullptr, float wait = 0.0f,
                                        std::function<void()> onFinish = nullptr);

    void Interpolate(const Engine::Vec3& start, const Engine::Vec3& end, float fraction) override;

    // Not owned: the object must outlive the run, or this must be set to null first.
    Engine::SceneObject* Target = nullptr;

protected:
    Engine::Vec3 eased(const Engine::Vec3& start, const Engine::Vec3& end, float fraction) const;
    template <class Made>
    static std::shared_ptr<Made> make(Engine::SceneObject* target, float seconds, Engine::Vec3 start,
                                      Engine::Vec3 end, Easing::Func easing, float wait,
                                      std::function<void()> onFinish);
};

// `Made` must derive from Move and be default constructible, since its fields are filled in after
// construction.
template <class Made>
std::shared_ptr<Made> Move::make(Engine::SceneObject* target, float seconds, Engine::Vec3 start,
                                 Engine::Vec3 end, Easing::Func easing, float wait,
                                 std::function<void()> onFinish) {
    auto move = std::make_shared<Made>();
    move->Target = target;
    move->Second = seconds;
    move->SecondWait = wait;
    move->Start = start;
    move->End = end;
    // `eased` calls the curve unchecked, so a null one is replaced here.
    move->EasingFunc = easing ? easing : &Easing::Linear;
    move->OnFinish = std::move(onFinish);
    move->Init();
    return move;
}

}  // namespace Brevant::Scenes::Puzzle
