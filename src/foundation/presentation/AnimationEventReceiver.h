#pragma once

#include <functional>
#include <vector>

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"

namespace Brevant::Common {

// Lets an animation clip call whatever a screen hooked up, through its event "SendEvent".
class AnimationEventReceiver : public Engine::Component, public Engine::IAnimationEvents {
public:
    std::vector<std::function<void()>> OnEventReceived;

    void SendEvent();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

}  // namespace Brevant::Common
