#pragma once

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

// Sits on each icon of the start direction, whose animation calls the panel sounds by name; only the
// leader's icon plays them, so the four panels sound once.
class AnimStartDirectionSupportSE : public Engine::Component, public Engine::IAnimationEvents {
public:
    // The icon's own SetLeader forwards here.
    void SetLeader(bool isOn) { isLeader = isOn; }
    bool IsLeader() const { return isLeader; }

    void PlatSeComaA() const;
    void PlatSeComaB() const;
    void PlatSeComaC() const;
    void PlatSeComaD() const;

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    bool isLeader = false;
};

}  // namespace Brevant::Scenes::Puzzle
