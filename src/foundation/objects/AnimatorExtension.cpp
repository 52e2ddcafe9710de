/*
 * Copies an animator's parameters into a list of entries and later writes them back. The public
 * helpers hand on to Parameter, whose two methods mirror each other: the type stored when a value
 * is read decides which cast and setter are used when it is written.
 */
#include "foundation/objects/AnimatorExtension.h"

namespace Brevant::Extensions::Objects {

using Kind = Engine::AnimatorParameterKind;

AnimatorExtension::Parameter::Parameter(const Engine::AnimatorParameter& definition, std::any value)
    : type(static_cast<int>(definition.kind)), nameHash(definition.nameHash), paramator(std::move(value)) {}

std::vector<AnimatorExtension::Parameter> AnimatorExtension::Parameter::CreateCurrentParameters(
    const Engine::StateAnimator& controller) {
    std::vector<Parameter> saved;
    for (const Engine::AnimatorParameter& definition : controller.Parameters()) {
        switch (definition.kind) {
            case Kind::Float:
                saved.emplace_back(definition, controller.GetFloat(definition.nameHash));
                break;
            case Kind::Int:
                saved.emplace_back(definition, controller.GetInteger(definition.nameHash));
                break;
            case Kind::Bool:
            case Kind::Trigger:
                // GetBool serves both kinds; the kind kept in the entry is what later tells a
                // trigger from a bool.
                saved.emplace_back(definition, controller.GetBool(definition.nameHash));
                break;
            default:
                // An unknown kind still takes a slot, so entry i belongs to parameter i.
                saved.emplace_back();
                break;
        }
    }
    return saved;
}

void AnimatorExtension::Parameter::SetParameter(Engine::StateAnimator& controller) const {
    switch (static_cast<Kind>(type)) {
        case Kind::Float:
            // any_cast wants the exact type: an int or a double held under Kind::Float throws
            // instead of being converted.
            controller.SetFloat(nameHash, std::any_cast<float>(paramator));
            break;
        case Kind::Int:
            controller.SetInteger(nameHash, std::any_cast<int>(paramator));
            break;
        case Kind::Bool:
            controller.SetBool(nameHash, std::any_cast<bool>(paramator));
            break;
        case Kind::Trigger:
            if (std::any_cast<bool>(paramator)) {
                controller.SetTrigger(nameHash);
            } else {
                // Without the reset, a trigger set since the save would stay set.
                controller.ResetTrigger(nameHash);
            }
            break;
        default:
            break;
    }
}

std::vector<AnimatorExtension::Parameter> AnimatorExtension::CreateParameterCaches(
    const Engine::StateAnimator& controller) {
    return Parameter::CreateCurrentParameters(controller);
}

void AnimatorExtension::SetParamatorCaches(Engine::StateAnimator& controller,
                                           const std::vector<Parameter>& cacheArr) {
    // Entries address parameters by name hash, not by position. If one throws, those before it are
    // already applied.
    for (const Parameter& cache : cacheArr) {
        cache.SetParameter(controller);
    }
}

void AnimatorExtension::SetParameter(Engine::StateAnimator& controller, const Parameter& cache) {
    cache.SetParameter(controller);
}

}  // namespace Brevant::Extensions::Objects
