#pragma once

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

// The end flag the direction animation's last key frame sets (its event "SetAnimEndFlg"), which the
// stage polls.
class DirectionAnimController : public Engine::Component, public Engine::IAnimationEvents {
public:
    bool AnimEndFlg() const { return animEnd_; }
    void SetAnimEndFlg() { animEnd_ = true; }
    void ResetAnimEndFlg() { animEnd_ = false; }

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override {
        if (event.name != "SetAnimEndFlg") {
            return false;
        }
        SetAnimEndFlg();
        return true;
    }

private:
    bool animEnd_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
