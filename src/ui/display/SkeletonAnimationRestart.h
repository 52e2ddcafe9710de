#pragma once

#include <string>

#include "engine/animation/TrackAnimator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// Replays the figure's authored animation once from its start every time the object is enabled.
class SkeletonAnimationRestart : public Engine::Component {
public:
    Engine::Ref<Engine::TrackAnimator> skeletonAnimation;
    // The animation replayed; the one playing on the first track when the component wakes, if any.
    std::string animationName;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Brevant::UI
