#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// Plays the heart leaving the header's counter as a play starts; the animation's own events tell the
// moment the heart leaves and the end.
class HeartUseAnimationController : public Engine::Component, public Engine::IAnimationEvents {
public:
    static std::int32_t animHeartHash();

    std::function<void()> onSubtractHeartAnimEvent;
    std::function<void()> onEndHeartAnimEvent;

    // The animation's parameter stays set: the animation ends in its own state.
    void Play(std::function<void()> OnSubtractEvent, std::function<void()> OnEnd);
    void OnSubtractHeartAnim();
    void OnEndHeartAnim();
    // The animation's two events, by those names.
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI
