#pragma once

#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

// The end flag the direction animation's last key frame sets, which the stage polls.
class DirectionAnimController : public Engine::Component {
public:
    bool AnimEndFlg() const { return animEnd_; }
    void SetAnimEndFlg() { animEnd_ = true; }
    void ResetAnimEndFlg() { animEnd_ = false; }

private:
    bool animEnd_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
