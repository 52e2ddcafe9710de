/*
 * Copies an animator's parameter values into a list and writes them back on demand. The
 * constructor saves once, a later SaveParameters replaces that snapshot, and ResetParameters can
 * be run repeatedly since it leaves the list unchanged.
 */
#include "puzzle/stage/math/AnimatorParam.h"

#include "engine/animation/StateAnimator.h"

namespace Brevant::Scenes::Puzzle {

using Kind = Engine::AnimatorParameterKind;

AnimatorParam::AnimatorParam(Engine::StateAnimator& owner) : animator(&owner) {
    SaveParameters();
}

void AnimatorParam::SaveParameters() {
    animatorParameters.clear();
    for (const Engine::AnimatorParameter& declared : animator->Parameters()) {
        // The kind decides which value field is filled; the other two keep their defaults.
        Parameter value{declared.kind, declared.nameHash};
        switch (declared.kind) {
            case Kind::Float:
                value.floatValue = animator->GetFloat(declared.nameHash);
                break;
            case Kind::Int:
                value.intValue = animator->GetInteger(declared.nameHash);
                break;
            case Kind::Bool:
            case Kind::Trigger:
                value.boolValue = animator->GetBool(declared.nameHash);
                break;
        }
        animatorParameters.push_back(value);
    }
}

// Writes parameters only; the state the animator is in is not set here.
void AnimatorParam::ResetParameters() {
    for (const Parameter& value : animatorParameters) {
        switch (value.kind) {
            case Kind::Float:
                animator->SetFloat(value.nameHash, value.floatValue);
                break;
            case Kind::Int:
                animator->SetInteger(value.nameHash, value.intValue);
                break;
            case Kind::Bool:
            // A trigger gets back the bool saved for it instead of being fired.
            case Kind::Trigger:
                animator->SetBool(value.nameHash, value.boolValue);
                break;
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
