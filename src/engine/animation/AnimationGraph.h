#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/KeyframeClip.h"

namespace Engine {

// The kinds of animator parameters, numbered as the game's snapshots store them.
enum class AnimatorParameterKind : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int32_t nameHash = 0;  // filled in by the graph
};

// If and IfNot test a bool or trigger; Greater and Less a float or int; Equals and NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

// A way from one state (or, with `from` empty, from any state) to another: taken on the first frame its
// conditions all hold and, with an exit time, the source state's normalized time has reached it (for a
// looping state with an exit time below 1, each time a loop passes it). Over `duration` seconds the
// two states are blended and the source stays the current one; the triggers it tested are used up.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
};

// A state plays its clip at its speed; a state without a clip holds still for one second.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const KeyframeClip> clip;
    float speed = 1.0f;
};

// A state machine of its own; later layers are applied over earlier ones with their weight.
struct AnimatorLayer {
    std::string name = "Base Layer";
    float weight = 1.0f;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

// The states, transitions and parameters an animator runs, checked as a whole when it is made: a
// name that is missing or given twice, a transition to or from a state that is not there, a
// condition on a parameter that is not there or of the wrong kind, a transition with neither
// conditions nor exit time, or a number that is no number is an std::invalid_argument naming it, and
// no graph is made.
class AnimationGraph {
public:
    // The compiled form of a transition: states and parameters by their index.
    struct Condition {
        int parameter;
        AnimatorParameterKind kind;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1 for any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
    };
    struct Layer {
        AnimatorLayer source;
        std::vector<int32_t> stateHashes;     // of the state names
        std::vector<int32_t> fullPathHashes;  // of "layer name.state name"
        int defaultState;
        std::vector<Transition> transitions;  // any-state ones first, in the order they were given
    };

    AnimationGraph(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    // {"parameters": [{"name", "type" (1, 3, 4, 9 or "float", "int", "bool", "trigger"), "default"}],
    //  "clips": [clip, ...] (as KeyframeClip::FromJson reads them),
    //  "layers": [{"name", "weight", "defaultState", "states": [{"name", "clip" (a clip's name), "speed"}],
    //              "transitions": [{"from" (missing for any state), "to", "exitTime", "duration",
    //                               "conditions": [{"parameter", "mode" ("if", "ifNot", "greater",
    //                               "less", "equals", "notEqual"), "threshold"}]}]}]}
    static std::shared_ptr<const AnimationGraph> FromJson(const nlohmann::json& json,
                                                          const KeyframeClip::SpriteLookup& sprites);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<Layer>& Layers() const { return layers_; }
    // -1 when there is none.
    int ParameterIndex(int32_t nameHash) const;
    int StateIndex(int layer, int32_t hash) const;

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace Engine
