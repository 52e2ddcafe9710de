#pragma once

#include "puzzle/stage/tween/Action.h"

namespace Brevant::Scenes::Puzzle {

// An action that runs for a time after a wait, both counted by the deltas it is applied with.
class ActionAccTimeBase : public Action {
public:
    void Init() override {
        SecondWaitAcc = 0.0f;
        SecondAcc = 0.0f;
    }

    float SecondWait = 0.0f;
    float SecondWaitAcc = 0.0f;
    float Second = 0.0f;
    float SecondAcc = 0.0f;
};

}  // namespace Brevant::Scenes::Puzzle
