#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Brevant::Scenes::Puzzle {

// The stage's background. Until it is drawn it keeps the animations it is asked to play.
class StageBgView : public Engine::Component {
public:
    enum class EffectState : int32_t { Normal = 0, ShowTime = 1, GuageMax = 2 };

    void SetAnimation(bool isFever) { calls_.Add("SetAnimation", isFever); }
    void SetAnimationEffect(EffectState state) { calls_.Add("SetAnimationEffect", state); }

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
