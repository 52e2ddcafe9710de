#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Brevant::Common {

// Scales its object by how much wider than the game's 750 x 1334 the screen is. Once at start, or again
// every frame (after the frame's animations, in EveryFrameLate) for an object whose scale an animation
// sets anew each frame.
class ResizeByAspect : public Engine::Component {
public:
    enum class ResizeTiming { OnlyStart = 0, EveryFrame = 1, EveryFrameLate = 2 };

    ResizeTiming resizeTiming = ResizeTiming::OnlyStart;
    float scaleRate = 1.0f;
    Engine::Transform* trans = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void scale();
};

}  // namespace Brevant::Common
