#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"

namespace Brevant::Extensions::Objects {

// Saving a state animator's parameters and putting them back, as screens do around a graph change.
class AnimatorExtension {
public:
    // One saved parameter: its kind in the engine's numbering (float 1, int 3, bool 4, trigger 9; 0 for
    // an empty entry), the hash of its name and its value as a float, int or bool.
    struct Parameter {
        int type = 0;
        int32_t nameHash = 0;
        std::any paramator;

        Parameter() = default;
        Parameter(const Engine::AnimatorParameter& definition, std::any value);

        // One entry per parameter of the animator, in its order, with the current values (a trigger's
        // whether it is set).
        static std::vector<Parameter> CreateCurrentParameters(const Engine::StateAnimator& controller);
        // Sets the saved value (a trigger set when true, reset when false); an empty entry does nothing.
        // A value of another type than the kind needs throws std::bad_any_cast (a std::bad_cast).
        void SetParameter(Engine::StateAnimator& controller) const;
    };

    static std::vector<Parameter> CreateParameterCaches(const Engine::StateAnimator& controller);
    static void SetParamatorCaches(Engine::StateAnimator& controller, const std::vector<Parameter>& cacheArr);
    static void SetParameter(Engine::StateAnimator& controller, const Parameter& cache);
};

}  // namespace Brevant::Extensions::Objects
