#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
class Transform;
}  // namespace Engine

class SkillAnimController;

namespace Brevant::Scenes::Puzzle {

// What the effect manager puts on a skill object: it starts the skill's animation, freezes it while
// the game is paused and reports its end.
class SkillEffectBase : public Engine::Component {
public:
    using Action = std::function<void()>;

    // Set, the effect deactivates its object at its end instead of destroying it, so that the object is
    // played again at the skill's next boot.
    bool DontDestroy() const { return dontDestroy_; }
    void SetDontDestroy(bool keep) { dontDestroy_ = keep; }

    virtual void Init(Engine::Transform* parent, Engine::Vec3 localPosition, int32_t level,
                      bool enableSupportNotice, Action onEndIntro) = 0;
    // Runs once the animation has ended.
    virtual void SetAction(Action didAction) = 0;
    // False pauses, true resumes.
    virtual void Pause(bool isResume) = 0;

    bool IsPaused() const { return _isPause; }

protected:
    // The object's particle systems, its own and then each child's in order, inactive ones included,
    // each with whether its sub-emitters were on when it was collected; collected once.
    void collectParticleSystems();
    // Freezes or resumes the state machine, the skeletal animations and the particles.
    void pauseParts(bool isResume, SkillAnimController& controller);
    // Places the object under `parent` keeping where it is in the world, then at `localPosition`.
    void attach(Engine::Transform* parent, Engine::Vec3 localPosition) const;
    // Runs the end action, then puts the object away or destroys it.
    void finish(SkillAnimController& controller);

    Action _didAction;
    bool _isPause = false;
    std::vector<std::pair<Engine::Ref<Engine::ParticleEmitter>, bool>> particleSystems;

private:
    bool dontDestroy_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
