#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/AnimationGraph.h"

namespace Engine {
class StateAnimator;
}

namespace Brevant::Scenes::Puzzle {

// A snapshot of an animator's parameter values that can be written back, so that a pooled pop-up
// starts every reuse from the values its object had when it was made.
class AnimatorParam {
public:
    struct Parameter {
        Engine::AnimatorParameterKind kind = Engine::AnimatorParameterKind::Float;
        int32_t nameHash = 0;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    // Takes the first snapshot. The animator must outlive this object.
    explicit AnimatorParam(Engine::StateAnimator& animator);

    void SaveParameters();
    void ResetParameters();

    Engine::StateAnimator* animator;
    std::vector<Parameter> animatorParameters;
};

}  // namespace Brevant::Scenes::Puzzle
