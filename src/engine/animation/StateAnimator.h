#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/ClipBinding.h"

namespace Engine {

// Where a layer of an animator stands: its state's hashes, how many lengths of the state have played
// (1.5 is halfway through the second loop), the state's length in seconds at its speed, and its speed.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // Whether the state is called `name`, alone or as "layer.state".
    bool IsName(std::string_view name) const;
};

// Runs an animation graph on its object: the layers' state machines move on their parameters and the
// states' clips animate the object and its children. Parameters are set by name or NameHash; one that
// is not there, or of another kind, is warned of and left alone, and a value that is no number is
// refused with an error. It keeps where it was while it is disabled.
class StateAnimator : public Animated {
public:
    // Starts every layer in its default state, with the parameters at their defaults. A graph that
    // cannot be bound to this object (none) clears it.
    void SetGraph(std::shared_ptr<const AnimationGraph> graph);
    const std::shared_ptr<const AnimationGraph>& Graph() const { return graph_; }
    // Finds the animated children again, after the hierarchy changed.
    void Rebind();

    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t hash, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t hash, int value);
    // Also sets or resets a trigger.
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t hash, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t hash);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t hash) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t hash) const;
    // Also whether a trigger is set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t hash) const;
    // The graph's parameters, in its order: what a snapshot walks.
    const std::vector<AnimatorParameter>& Parameters() const;

    // Jumps to a state (by name, or by either of its hashes) at a normalized time, ending any
    // transition; layer -1 is the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentState(int layer) const;
    // The state a transition leads to; none (all zero) outside transitions.
    AnimatorStateInfo GetNextState(int layer) const;
    bool IsInTransition(int layer) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Whether its object, deactivated and activated again, starts it over as a fresh one: every layer
    // in its default state and the parameters at their defaults (an object reused for each showing).
    // Off, as it starts, it goes on where it was; disabling the animator alone never starts it over.
    bool RewindOnActivation() const { return rewindOnActivation_; }
    void SetRewindOnActivation(bool rewind) { rewindOnActivation_ = rewind; }

    void Animate(float scaledDelta, float unscaledDelta) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // A looping state's time stays within one loop, so that it keeps its precision and its clip needs
    // no wrapping; its loops are counted apart.
    struct Playing {
        int state = -1;
        double time = 0.0;  // seconds into the state's clip
        double laps = 0.0;  // whole loops played
    };
    struct LayerRun {
        Playing current;
        Playing next;  // state -1 outside transitions
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
        size_t first = 0;  // its states' place in states_
    };

    // The index of the parameter of that name or hash and kind, -1 (and a warning) when there is none.
    int parameter(std::string_view name, AnimatorParameterKind kind) const;
    int parameter(int32_t hash, AnimatorParameterKind kind) const;
    void store(int index, float f, int i, bool b);
    Value load(int index) const;
    void play(int layer, int state, float normalizedTime);
    bool conditionsHold(const AnimationGraph::Transition& t) const;
    // How many lengths of its state a layer has played.
    double normalized(const LayerRun& run, const Playing& playing) const;
    bool exitReached(const AnimationGraph::Transition& t, const LayerRun& run, const Playing& was) const;
    void advance(int layer, Playing& playing, float delta);
    // Whether one was taken.
    bool takeTransitions(int layer, const Playing& was);
    void apply(int layer) const;
    // What a frame reads of a state, gathered from the graph once, and its clip bound to the object.
    struct StateRun {
        const KeyframeClip* clip;
        float speed;
        float length;  // seconds of one pass; a state without a clip, or with an empty one, lasts one
        bool loop;
        bool events;
        bool timedExits;  // a transition from it (or from any state) has an exit time
        ClipBinding binding;
    };
    const StateRun& stateRun(int layer, int state) const {
        return states_[layers_[static_cast<size_t>(layer)].first + static_cast<size_t>(state)];
    }
    AnimatorStateInfo info(int layer, const Playing& playing) const;

    std::shared_ptr<const AnimationGraph> graph_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    // Every layer's states one after another, a layer's from its `first`.
    std::vector<StateRun> states_;
    uint64_t graphSerial_ = 0;
    bool recheck_ = true;  // a parameter or a state changed since the transitions were last looked at
    float speed_ = 1.0f;
    bool unscaled_ = false;
    bool rewindOnActivation_ = false;
    bool rewindPending_ = false;  // its object was deactivated since it last ran
};

}  // namespace Engine
