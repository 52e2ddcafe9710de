#pragma once

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::Scene {

// The title animation's two sounds, played by its events "PlaySeComa" and "PlaySeTitle".
class SceneTitleAnim : public Engine::Component, public Engine::IAnimationEvents {
public:
    void PlaySeComa();
    void PlaySeTitle();

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

}  // namespace Brevant::Core::Scene
