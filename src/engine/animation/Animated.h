#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

namespace Engine {

// A component the animation pass steps once a frame while it is enabled and active: after the fixed
// steps and before the late per-frame steps, so that what the frame's other steps set (parameters,
// tracks) shows in the same frame, and late steps may still change what was animated.
class Animated : public Component {
public:
    virtual void Animate(float scaledDelta, float unscaledDelta) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationPass;
    size_t passIndex_ = SIZE_MAX;
};

}  // namespace Engine
