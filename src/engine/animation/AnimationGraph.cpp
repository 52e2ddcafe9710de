/*
 * Turns the description of an animation state machine into a checked form that works by index.
 * FromJson reads clips, parameters and layers into plain descriptions, still linked by name, and
 * hands them to the constructor. The constructor checks them, hashes the names and replaces each
 * name in a transition with an index. A broken rule throws from refuseGraph, so no half-checked
 * graph comes into being. ParameterIndex and StateIndex then find things by name hash.
 */
#include "engine/animation/AnimationGraph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/animation/JsonFields.h"
#include "engine/animation/NameHash.h"

namespace Engine {
namespace {

// Being noreturn, it lets functions such as stateNamed and kindFromJson end in a refusal without
// returning a value.
[[noreturn]] void refuseGraph(const std::string& text) {
    throw std::invalid_argument("animation graph: " + text);
}

// Refuses infinity as well as NaN.
void checkNumber(float value, const std::string& what) {
    if (!std::isfinite(value)) {
        refuseGraph(what + " is not a number");
    }
}

// If takes a bool or a trigger, but IfNot takes only a bool. Greater and Less need a number.
// Equals and NotEqual fall to the default and take only an int, so a float is not tested for
// equality.
bool fits(ConditionMode mode, AnimatorParameterKind kind) {
    switch (mode) {
        case ConditionMode::If:
            return kind == AnimatorParameterKind::Bool || kind == AnimatorParameterKind::Trigger;
        case ConditionMode::IfNot:
            return kind == AnimatorParameterKind::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return kind == AnimatorParameterKind::Float || kind == AnimatorParameterKind::Int;
        default:
            return kind == AnimatorParameterKind::Int;
    }
}

// Gives the state's position in the layer's list, which is also its index in the compiled layer. A
// missing name throws, so callers need not test the result; `what` says in the message who asked.
int stateNamed(const AnimatorLayer& layer, const std::string& name, const std::string& what) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    refuseGraph(what + " names a missing state '" + name + "'");
}

AnimatorParameterKind kindFromJson(const nlohmann::json& json, const std::string& what) {
    const nlohmann::json& type = JsonFields::Member(json, "type", what);
    if (type.is_number_integer()) {
        // A number counts only if it is the value of one of the four kinds: 3 is accepted, while 2
        // matches none and ends in the refusal below.
        int n = type.get<int>();
        for (auto kind : {AnimatorParameterKind::Float, AnimatorParameterKind::Int,
                          AnimatorParameterKind::Bool, AnimatorParameterKind::Trigger}) {
            if (n == static_cast<int>(kind)) {
                return kind;
            }
        }
    } else if (type.is_string()) {
        static const std::map<std::string, AnimatorParameterKind> kNames{
            {"float", AnimatorParameterKind::Float},
            {"int", AnimatorParameterKind::Int},
            {"bool", AnimatorParameterKind::Bool},
            {"trigger", AnimatorParameterKind::Trigger}};
        auto found = kNames.find(type.get<std::string>());
        if (found != kNames.end()) {
            return found->second;
        }
    }
    refuseGraph(what + ": \"type\" is 1, 3, 4, 9, \"float\", \"int\", \"bool\" or \"trigger\", not " +
                type.dump());
}

// Mode names must match exactly, capitals included: "ifNot" is known, "IfNot" is refused.
ConditionMode modeFromJson(const nlohmann::json& json, const std::string& what) {
    static const std::map<std::string, ConditionMode> kModes{
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
        {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
    const std::string mode = JsonFields::Text(json, "mode", what);
    auto found = kModes.find(mode);
    if (found == kModes.end()) {
        refuseGraph(what + ": no condition mode is called \"" + mode + "\"");
    }
    return found->second;
}

AnimatorParameter parameterFromJson(const nlohmann::json& json) {
    AnimatorParameter p;
    p.name = JsonFields::Text(json, "name", "a parameter");
    const std::string what = "parameter " + p.name;
    p.kind = kindFromJson(json, what);
    if (json.contains("default")) {
        const nlohmann::json& value = json.at("default");
        // The default must suit the kind: an int takes 3 but not 2.5 or true, and a bool or
        // trigger takes true but not 1. Without a default the struct's own values stand.
        if (p.kind == AnimatorParameterKind::Float) {
            p.defaultFloat = JsonFields::Number(value, what);
        } else if (p.kind == AnimatorParameterKind::Int && value.is_number_integer()) {
            p.defaultInt = value.get<int>();
        } else if (value.is_boolean() && p.kind != AnimatorParameterKind::Int) {
            p.defaultBool = value.get<bool>();
        } else {
            refuseGraph(what + ": its default does not fit its type: " + value.dump());
        }
    }
    return p;
}

AnimatorTransition transitionFromJson(const nlohmann::json& json, const std::string& layer) {
    AnimatorTransition t;
    // An empty "from", or none, means the transition can start from any state.
    t.from = JsonFields::TextOr(json, "from", "", "layer " + layer);
    t.to = JsonFields::Text(json, "to", "layer " + layer);
    const std::string what =
        "layer " + layer + ", transition " + (t.from.empty() ? "from any state" : t.from) + " to " + t.to;
    // The field's presence is what counts: "exitTime": 0 sets the flag, while leaving it out
    // clears the flag and stores 1 as the time.
    t.hasExitTime = json.contains("exitTime");
    t.exitTime = JsonFields::NumberOr(json, "exitTime", 1.0f, what);
    t.duration = JsonFields::NumberOr(json, "duration", 0.0f, what);
    for (const nlohmann::json& c : JsonFields::ListOr(json, "conditions", what)) {
        // The parameter stays a name here; the constructor looks it up and checks that the mode
        // suits its kind.
        t.conditions.push_back({JsonFields::Text(c, "parameter", what), modeFromJson(c, what),
                                JsonFields::NumberOr(c, "threshold", 0.0f, what)});
    }
    return t;
}

AnimatorLayer layerFromJson(const nlohmann::json& json,
                            const std::map<std::string, std::shared_ptr<const KeyframeClip>>& clips) {
    AnimatorLayer layer;
    layer.name = JsonFields::TextOr(json, "name", layer.name, "a layer");
    const std::string what = "layer " + layer.name;
    layer.weight = JsonFields::NumberOr(json, "weight", 1.0f, what);
    layer.defaultState = JsonFields::TextOr(json, "defaultState", "", what);
    // The list of states must be there, while transitions may be left out. An empty list passes
    // here and is refused by the constructor.
    for (const nlohmann::json& s : JsonFields::List(json, "states", what)) {
        AnimatorState state;
        state.name = JsonFields::Text(s, "name", what);
        state.speed = JsonFields::NumberOr(s, "speed", 1.0f, what + ", state " + state.name);
        // A state may have no clip, but a clip it names must be among those already read. States
        // that name the same clip share one object.
        if (s.contains("clip")) {
            const std::string clip = JsonFields::Text(s, "clip", what);
            auto found = clips.find(clip);
            if (found == clips.end()) {
                refuseGraph(what + ", state " + state.name + " names a missing clip '" + clip + "'");
            }
            state.clip = found->second;
        }
        layer.states.push_back(std::move(state));
    }
    for (const nlohmann::json& t : JsonFields::ListOr(json, "transitions", what)) {
        layer.transitions.push_back(transitionFromJson(t, layer.name));
    }
    return layer;
}

}  // namespace

// Both lists are taken by value: the parameters are kept and given their hashes in place, and each
// layer is moved into its compiled form once checked.
AnimationGraph::AnimationGraph(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers)
    : parameters_(std::move(parameters)) {
    std::set<std::string> names;
    for (AnimatorParameter& p : parameters_) {
        // The set's insert reports false for a name it already holds, which is how a repeated name
        // is found.
        if (p.name.empty() || !names.insert(p.name).second) {
            refuseGraph("parameter '" + p.name + "' is unnamed or named twice");
        }
        checkNumber(p.defaultFloat, "the default of parameter " + p.name);
        p.nameHash = NameHash(p.name);
    }
    // A graph has at least one layer and each layer at least one state, so the default state's
    // index below always points at a state.
    if (layers.empty()) {
        refuseGraph("it has no layer");
    }
    for (AnimatorLayer& source : layers) {
        const std::string what = "layer " + source.name;
        checkNumber(source.weight, "the weight of " + what);
        if (source.states.empty()) {
            refuseGraph(what + " has no state");
        }
        Layer layer;
        std::set<std::string> stateNames;
        for (const AnimatorState& state : source.states) {
            if (state.name.empty() || !stateNames.insert(state.name).second) {
                refuseGraph(what + ": state '" + state.name + "' is unnamed or named twice");
            }
            checkNumber(state.speed, what + ", the speed of state " + state.name);
            // Each state gets two hashes, of its bare name and of its path, such as "Idle" and
            // "Base.Idle" in a layer named Base. Both lists follow the order of the states, so one
            // index serves all three.
            layer.stateHashes.push_back(NameHash(state.name));
            layer.fullPathHashes.push_back(NameHash(source.name + "." + state.name));
        }
        // With no default named, the layer's first state is the default.
        layer.defaultState = source.defaultState.empty() ? 0 : stateNamed(source, source.defaultState, what);
        // Two passes put the transitions from any state ahead of the others and keep the written
        // order within each group. Idle to Run, any to Hit, Run to Idle is stored as any to Hit,
        // Idle to Run, Run to Idle.
        for (bool anyState : {true, false}) {
            for (const AnimatorTransition& t : source.transitions) {
                if (t.from.empty() != anyState) {
                    continue;
                }
                const std::string where =
                    what + ", transition " + (anyState ? "from any state" : t.from) + " to " + t.to;
                checkNumber(t.exitTime, where + ": its exit time");
                // Zero is allowed; NaN, infinity and negative lengths are refused.
                if (!std::isfinite(t.duration) || t.duration < 0.0f) {
                    refuseGraph(where + ": its duration is not a number of seconds from 0");
                }
                // Such a transition would have nothing to say when it may be taken.
                if (!t.hasExitTime && t.conditions.empty()) {
                    refuseGraph(where + " has neither conditions nor an exit time");
                }
                // A source of -1 marks any state; real states count from 0.
                Transition compiled{anyState ? -1 : stateNamed(source, t.from, where),
                                    stateNamed(source, t.to, where),
                                    {},
                                    t.hasExitTime,
                                    t.exitTime,
                                    t.duration};
                for (const TransitionCondition& c : t.conditions) {
                    auto found =
                        std::find_if(parameters_.begin(), parameters_.end(),
                                     [&c](const AnimatorParameter& p) { return p.name == c.parameter; });
                    if (found == parameters_.end()) {
                        refuseGraph(where + " tests a missing parameter '" + c.parameter + "'");
                    }
                    if (!fits(c.mode, found->kind)) {
                        refuseGraph(where + " tests parameter '" + c.parameter +
                                    "' in a way its kind does not allow");
                    }
                    checkNumber(c.threshold, where + ": the threshold for " + c.parameter);
                    // The condition holds the parameter's position in parameters_, which stays
                    // right because the list is not reordered or resized after the constructor
                    // takes it. Its kind is stored alongside.
                    compiled.conditions.push_back(
                        {static_cast<int>(found - parameters_.begin()), found->kind, c.mode, c.threshold});
                }
                layer.transitions.push_back(std::move(compiled));
            }
        }
        // The source moves only now, because the checks and name lookups above read its states and
        // transitions.
        layer.source = std::move(source);
        layers_.push_back(std::move(layer));
    }
}

std::shared_ptr<const AnimationGraph> AnimationGraph::FromJson(const nlohmann::json& json,
                                                               const KeyframeClip::SpriteLookup& sprites) {
    // Clips come first because the layers' states look them up by name; a later clip of the same
    // name replaces an earlier one.
    std::map<std::string, std::shared_ptr<const KeyframeClip>> clips;
    for (const nlohmann::json& c : JsonFields::ListOr(json, "clips", "animation graph")) {
        std::shared_ptr<KeyframeClip> clip = KeyframeClip::FromJson(c, sprites);
        clips[clip->Name()] = std::move(clip);
    }
    std::vector<AnimatorParameter> parameters;
    for (const nlohmann::json& p : JsonFields::ListOr(json, "parameters", "animation graph")) {
        parameters.push_back(parameterFromJson(p));
    }
    std::vector<AnimatorLayer> layers;
    for (const nlohmann::json& l : JsonFields::List(json, "layers", "animation graph")) {
        layers.push_back(layerFromJson(l, clips));
    }
    // The names and numbers read so far are checked as a whole in this constructor, so a graph
    // built from code meets the same rules as one from JSON.
    return std::make_shared<const AnimationGraph>(std::move(parameters), std::move(layers));
}

// Expects a hash made by NameHash and gives the position in the parameter list that the compiled
// conditions also use, or -1 when none matches.
int AnimationGraph::ParameterIndex(int32_t nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimationGraph::StateIndex(int layer, int32_t hash) const {
    // A layer number out of range, negative ones included, gives -1, the same answer as an unknown
    // state.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return -1;
    }
    const Layer& l = layers_[static_cast<size_t>(layer)];
    for (size_t i = 0; i < l.stateHashes.size(); ++i) {
        // Either hash finds the state, so callers may ask by bare name or by layer and name.
        if (l.stateHashes[i] == hash || l.fullPathHashes[i] == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Engine
