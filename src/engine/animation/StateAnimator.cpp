/*
 * Plays an AnimationGraph on a scene object: each frame Animate advances each layer's state, sends
 * the clip events passed on the way, takes a transition if one is due and applies the resulting
 * pose. SetGraph copies what playback needs into flat lists: parameter values, one LayerRun per
 * layer and one StateRun per state. Setters go through store, which raises recheck_ so that the
 * next Animate looks at the transitions again. Event receivers may call back into this object, so
 * graphSerial_ tells the running code when the lists have been rebuilt under it.
 */
#include "engine/animation/StateAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/IAnimationEvents.h"
#include "engine/animation/NameHash.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Gives Parameters() something to refer to while there is no graph.
const std::vector<AnimatorParameter>& noParameters() {
    static const std::vector<AnimatorParameter> none;
    return none;
}

// Returns true when the value was refused, so callers go on only when it gives false.
bool refuseNonNumber(float value, const char* what, const Component& on) {
    if (std::isfinite(value)) {
        return false;
    }
    Log::Error(std::string("An animator's ") + what + " must be a number; " + std::to_string(value) +
               " refused on " + on.Name());
    return true;
}

// A trigger reads and sets as a bool too; a bool cannot be fired as a trigger.
bool kindFits(AnimatorParameterKind have, AnimatorParameterKind want) {
    return have == want || (want == AnimatorParameterKind::Bool && have == AnimatorParameterKind::Trigger);
}

}  // namespace

// Matches the state's short name as well as its full path.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int32_t hash = NameHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// A pending rewind sets the same graph again, which puts parameters, layer weights and states back
// to their defaults. The flag is cleared first, so each rewind happens once.
void StateAnimator::OnEnable() {
    if (rewindPending_) {
        rewindPending_ = false;
        SetGraph(graph_);
    }
    Animated::OnEnable();
}

void StateAnimator::OnDisable() {
    Animated::OnDisable();
    // While the object is still active, only the animator was switched off: a pause, not an end.
    if (rewindOnActivation_ && !GetSceneObject()->ActiveInHierarchy()) {
        // Only noted here; the rewind itself waits for the next OnEnable.
        rewindPending_ = true;
    }
}

// Also serves as the reset, and accepts null, which leaves the animator with empty lists. The
// serial goes up even when the same graph is set again, because the lists are rebuilt and
// references into them die.
void StateAnimator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    graph_ = std::move(graph);
    ++graphSerial_;
    recheck_ = true;
    values_.clear();
    layers_.clear();
    states_.clear();
    if (graph_) {
        for (const AnimatorParameter& p : graph_->Parameters()) {
            values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
        }
        for (const AnimationGraph::Layer& layer : graph_->Layers()) {
            LayerRun run;
            // The states of all layers share one list, and `first` is where a layer's own begin.
            // With layers of 3 and 2 states the offsets are 0 and 3, so state 1 of the second
            // layer is states_[4].
            run.first = states_.size();
            for (size_t i = 0; i < layer.source.states.size(); ++i) {
                const AnimatorState& state = layer.source.states[i];
                const KeyframeClip* clip = state.clip.get();
                // Notes whether an exit-time transition can leave this state, counting those from
                // any state (`from` below 0). Animate must then look at the transitions every
                // frame, not only after a change.
                const bool timedExits =
                    std::any_of(layer.transitions.begin(), layer.transitions.end(), [i](const auto& t) {
                        return t.hasExitTime && (t.from < 0 || t.from == static_cast<int>(i));
                    });
                // A state without a clip, or with one of length 0, counts as 1 second long, so the
                // divisions by length elsewhere stay valid. The binding is left empty for Rebind
                // to fill.
                states_.push_back({clip,
                                   state.speed,
                                   clip && clip->Length() > 0.0f ? clip->Length() : 1.0f,
                                   clip && clip->Loop(),
                                   clip && !clip->Events().empty(),
                                   timedExits,
                                   {}});
            }
            run.current.state = layer.defaultState;
            run.weight = std::clamp(layer.source.weight, 0.0f, 1.0f);
            layers_.push_back(run);
        }
    }
    Rebind();
}

// Builds each state's binding anew from its clip and this object. Times, parameters and weights
// are left alone, so it can be called in the middle of playback.
void StateAnimator::Rebind() {
    for (StateRun& state : states_) {
        state.binding = state.clip ? ClipBinding(*state.clip, *GetSceneObject()) : ClipBinding();
    }
}

// Gives the index into values_, or -1 after logging a warning. store and load both accept -1,
// which is why the setters and getters pass the result on unchecked.
int StateAnimator::parameter(int32_t hash, AnimatorParameterKind kind) const {
    const int index = graph_ ? graph_->ParameterIndex(hash) : -1;
    if (index < 0) {
        Log::Warning("Animator on " + Name() + " has no parameter of hash " + std::to_string(hash));
        return -1;
    }
    if (!kindFits(graph_->Parameters()[static_cast<size_t>(index)].kind, kind)) {
        Log::Warning("Animator on " + Name() + ": parameter " +
                     graph_->Parameters()[static_cast<size_t>(index)].name + " is of another kind");
        return -1;
    }
    return index;
}

// Looks the name up first only so that the warning can show it; the kind check is left to the
// overload for hashes.
int StateAnimator::parameter(std::string_view name, AnimatorParameterKind kind) const {
    const int index = graph_ ? graph_->ParameterIndex(NameHash(name)) : -1;
    if (index < 0) {
        Log::Warning("Animator on " + Name() + " has no parameter " + std::string(name));
        return -1;
    }
    return parameter(NameHash(name), kind);
}

// Raises recheck_ even if the value is the same as before. The whole Value is replaced, so the
// fields of the other kinds go back to zero or false.
void StateAnimator::store(int index, float f, int i, bool b) {
    if (index >= 0) {
        values_[static_cast<size_t>(index)] = {f, i, b};
        recheck_ = true;
    }
}

// An unknown parameter or one of the wrong kind reads as zero or false.
StateAnimator::Value StateAnimator::load(int index) const {
    return index >= 0 ? values_[static_cast<size_t>(index)] : Value{};
}

void StateAnimator::SetFloat(std::string_view name, float value) {
    // Checked before the lookup, so NaN and infinity never get into the transition conditions.
    if (!refuseNonNumber(value, "float parameter", *this)) {
        store(parameter(name, AnimatorParameterKind::Float), value, 0, false);
    }
}

void StateAnimator::SetFloat(int32_t hash, float value) {
    if (!refuseNonNumber(value, "float parameter", *this)) {
        store(parameter(hash, AnimatorParameterKind::Float), value, 0, false);
    }
}

void StateAnimator::SetInteger(std::string_view name, int value) {
    store(parameter(name, AnimatorParameterKind::Int), 0.0f, value, false);
}

void StateAnimator::SetInteger(int32_t hash, int value) {
    store(parameter(hash, AnimatorParameterKind::Int), 0.0f, value, false);
}

void StateAnimator::SetBool(std::string_view name, bool value) {
    store(parameter(name, AnimatorParameterKind::Bool), 0.0f, 0, value);
}

void StateAnimator::SetBool(int32_t hash, bool value) {
    store(parameter(hash, AnimatorParameterKind::Bool), 0.0f, 0, value);
}

void StateAnimator::SetTrigger(std::string_view name) {
    // A trigger is stored as a true bool and stays set until a transition uses it or ResetTrigger
    // clears it.
    store(parameter(name, AnimatorParameterKind::Trigger), 0.0f, 0, true);
}

void StateAnimator::SetTrigger(int32_t hash) {
    store(parameter(hash, AnimatorParameterKind::Trigger), 0.0f, 0, true);
}

void StateAnimator::ResetTrigger(std::string_view name) {
    store(parameter(name, AnimatorParameterKind::Trigger), 0.0f, 0, false);
}

void StateAnimator::ResetTrigger(int32_t hash) {
    store(parameter(hash, AnimatorParameterKind::Trigger), 0.0f, 0, false);
}

float StateAnimator::GetFloat(std::string_view name) const {
    return load(parameter(name, AnimatorParameterKind::Float)).f;
}

float StateAnimator::GetFloat(int32_t hash) const {
    return load(parameter(hash, AnimatorParameterKind::Float)).f;
}

int StateAnimator::GetInteger(std::string_view name) const {
    return load(parameter(name, AnimatorParameterKind::Int)).i;
}

int StateAnimator::GetInteger(int32_t hash) const {
    return load(parameter(hash, AnimatorParameterKind::Int)).i;
}

bool StateAnimator::GetBool(std::string_view name) const {
    return load(parameter(name, AnimatorParameterKind::Bool)).b;
}

bool StateAnimator::GetBool(int32_t hash) const {
    return load(parameter(hash, AnimatorParameterKind::Bool)).b;
}

const std::vector<AnimatorParameter>& StateAnimator::Parameters() const {
    return graph_ ? graph_->Parameters() : noParameters();
}

void StateAnimator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(NameHash(state), layer, normalizedTime);
}

void StateAnimator::Play(int32_t stateHash, int layer, float normalizedTime) {
    if (refuseNonNumber(normalizedTime, "normalized time", *this) || !graph_) {
        return;
    }
    // A negative layer searches them all from 0, and the first that has the state wins. A layer
    // beyond the last makes `first` greater than `last`, so the loop is skipped and the warning
    // follows.
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : std::min(layer, LayerCount() - 1);
    for (int l = first; l <= last; ++l) {
        const int state = graph_->StateIndex(l, stateHash);
        if (state >= 0) {
            play(l, state, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator on " + Name() + " has no state of hash " + std::to_string(stateHash) +
                 (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
}

// Jumps at once and drops any transition under way. Events before the new position are not sent,
// since advance counts on from there.
void StateAnimator::play(int layer, int state, float normalizedTime) {
    recheck_ = true;
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    const StateRun& facts = this->stateRun(layer, state);
    // Splits the position into whole loops and a rest: 2.25 in a looping state of 4 seconds
    // becomes 2 laps and 1 second. A state that does not loop keeps it all as time, here 9
    // seconds.
    const double laps = facts.loop ? std::floor(normalizedTime) : 0.0;
    run.current = {state, (normalizedTime - laps) * facts.length, laps};
    run.next = {};
    run.transitionElapsed = 0.0f;
}

// A `state` below 0 means nothing is playing, as with `next` outside a transition, and gives a
// default info.
AnimatorStateInfo StateAnimator::info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    if (playing.state < 0) {
        return info;
    }
    const AnimationGraph::Layer& l = graph_->Layers()[static_cast<size_t>(layer)];
    const StateRun& state = stateRun(layer, playing.state);
    info.shortNameHash = l.stateHashes[static_cast<size_t>(playing.state)];
    info.fullPathHash = l.fullPathHashes[static_cast<size_t>(playing.state)];
    // The whole part counts finished loops: 1 lap and 0.5 of 2 seconds give 1.25.
    info.normalizedTime = static_cast<float>(playing.laps + playing.time / state.length);
    info.speed = state.speed;
    // The time one pass takes at the state's speed, so a 2 second clip at speed 2 or -2 reports 1.
    // Speed 0 keeps the plain length to avoid dividing by zero.
    info.length = state.speed != 0.0f ? state.length / std::abs(state.speed) : state.length;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo StateAnimator::GetCurrentState(int layer) const {
    return layer >= 0 && layer < LayerCount() ? info(layer, layers_[static_cast<size_t>(layer)].current)
                                              : AnimatorStateInfo{};
}

AnimatorStateInfo StateAnimator::GetNextState(int layer) const {
    return layer >= 0 && layer < LayerCount() ? info(layer, layers_[static_cast<size_t>(layer)].next)
                                              : AnimatorStateInfo{};
}

bool StateAnimator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].next.state >= 0;
}

float StateAnimator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void StateAnimator::SetLayerWeight(int layer, float weight) {
    // A layer that does not exist is ignored without a message, unlike an unknown state or
    // parameter.
    if (!refuseNonNumber(weight, "layer weight", *this) && layer >= 0 && layer < LayerCount()) {
        layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

void StateAnimator::SetSpeed(float speed) {
    if (!refuseNonNumber(speed, "speed", *this)) {
        speed_ = speed;
    }
}

// All conditions must hold, so a transition without any passes and depends on its exit time alone.
bool StateAnimator::conditionsHold(const AnimationGraph::Transition& t) const {
    for (const AnimationGraph::Condition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isFloat = c.kind == AnimatorParameterKind::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.b;
                break;
            case ConditionMode::IfNot:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case ConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

double StateAnimator::normalized(const LayerRun& run, const Playing& playing) const {
    return playing.laps + playing.time / states_[run.first + static_cast<size_t>(playing.state)].length;
}

// `was` is where the state stood before this frame.
bool StateAnimator::exitReached(const AnimationGraph::Transition& t, const LayerRun& run,
                                const Playing& was) const {
    if (!t.hasExitTime) {
        return true;
    }
    const double now = normalized(run, run.current);
    // Without loops, or with an exit time of 1 or more, the exit stays open once passed: 1.5 on a
    // looping state is met from the middle of the second loop on.
    if (!states_[run.first + static_cast<size_t>(run.current.state)].loop || t.exitTime >= 1.0f) {
        return now >= t.exitTime;
    }
    // A looping state passes an exit time below 1 once a loop.
    const double before = normalized(run, was);
    // The floors differ when this frame crossed the exit time. For 0.75, going from 1.7 to 1.8
    // gives floor(1.05) = 1 against floor(0.95) = 0, so it is reached; going on from 1.8 to 1.9
    // gives 1 twice, so it is not.
    return now > before && std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
}

// Moves one playing state on and sends the events it passed. As those may rebuild layers_ and
// states_, nothing touches `playing` or `state` after they are sent, and callers must compare the
// serial before using their own references.
void StateAnimator::advance(int layer, Playing& playing, float delta) {
    const StateRun& state = stateRun(layer, playing.state);
    const Playing was = playing;
    playing.time += static_cast<double>(delta) * state.speed;
    if (state.loop && (playing.time >= state.length || playing.time < 0.0)) {
        // Floor handles both directions. With a length of 2, a time of 2.2 becomes 1 lap and 0.2,
        // and -0.5 becomes -1 lap and 1.5.
        const double laps = std::floor(playing.time / state.length);
        playing.time -= laps * state.length;
        playing.laps += laps;
    }
    if (!state.events) {
        return;
    }
    // Back to seconds counted over all loops, the form ForEachEvent expects. With a length of 2,
    // going from lap 1 at 1.9 to lap 2 at 0.2 covers 3.9 to 4.2, which takes in events on both
    // sides of the seam.
    const double before = was.laps * state.length + was.time;
    const double after = playing.laps * state.length + playing.time;
    // Events are sent only while time moves forward; standing still or playing backwards sends
    // none.
    if (!(after > before)) {
        return;
    }
    // The receivers run the game's code, which may give this animator another graph: the clip is kept
    // while its events are handed out, and none goes out once the graph has changed.
    const std::shared_ptr<const AnimationGraph> keep = graph_;
    const KeyframeClip* clip = state.clip;
    const uint64_t serial = graphSerial_;
    clip->ForEachEvent(before, after, state.loop, [this, clip, serial](const AnimationEvent& event) {
        if (serial == graphSerial_) {
            SendAnimationEvent(*GetSceneObject(), event, clip->Name());
        }
    });
}

// Takes the first transition in the graph's order that is ready, at most one per call. `was` is
// the current state's position before this frame, needed to tell whether an exit time was crossed.
bool StateAnimator::takeTransitions(int layer, const Playing& was) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    for (const AnimationGraph::Transition& t : graph_->Layers()[static_cast<size_t>(layer)].transitions) {
        // A transition from any state is passed over when it leads to the current state, or it
        // would restart that state again and again while its conditions hold.
        const bool fromHere = t.from < 0 ? t.to != run.current.state : t.from == run.current.state;
        if (!fromHere || !conditionsHold(t) || !exitReached(t, run, was)) {
            continue;
        }
        // Triggers are used up only by the transition that is taken, so one that also waits for
        // its exit time leaves them set until then. Later layers in the same frame already see
        // them cleared.
        for (const AnimationGraph::Condition& c : t.conditions) {
            if (c.kind == AnimatorParameterKind::Trigger) {
                values_[static_cast<size_t>(c.parameter)].b = false;
            }
        }
        // A transition without duration switches at once. `next` is therefore only ever set with a
        // duration above 0, which apply relies on when it divides by it.
        if (t.duration <= 0.0f) {
            run.current = {t.to, 0.0};
        } else {
            run.next = {t.to, 0.0};
            run.transitionElapsed = 0.0f;
            run.transitionDuration = t.duration;
        }
        return true;
    }
    return false;
}

void StateAnimator::apply(int layer) const {
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    // The base layer always applies in full, whatever weight is stored for it.
    const float weight = layer == 0 ? 1.0f : run.weight;
    states_[run.first + static_cast<size_t>(run.current.state)].binding.Apply(
        static_cast<float>(run.current.time), weight);
    if (run.next.state >= 0) {
        // The next state's part grows from 0 to 1: 0.1 of 0.25 seconds gives 0.4, and in a layer
        // of weight 0.5 it is applied at 0.2. It comes second, after the current state.
        const float share = std::min(1.0f, run.transitionElapsed / run.transitionDuration);
        states_[run.first + static_cast<size_t>(run.next.state)].binding.Apply(
            static_cast<float>(run.next.time), weight * share);
    }
}

void StateAnimator::Animate(float scaledDelta, float unscaledDelta) {
    if (!graph_) {
        return;
    }
    // A negative speed_ plays backwards and 0 stands still, though the pose is still applied each
    // frame.
    const float delta = (unscaled_ ? unscaledDelta : scaledDelta) * speed_;
    // Events run the game's code, which may give this animator another graph: the walk stops then.
    const uint64_t serial = graphSerial_;
    // Transitions are looked at when something they depend on may have changed: a parameter or the
    // state, or the state's time for those with an exit time.
    bool moved = false;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        LayerRun& run = layers_[static_cast<size_t>(layer)];
        // Copied before advance changes it, for the exit-time test in takeTransitions.
        const Playing was = run.current;
        advance(layer, run.current, delta);
        // `run` would refer into a cleared list after a graph change, so this must come before it
        // is used again.
        if (serial != graphSerial_) {
            return;
        }
        if (run.next.state >= 0) {
            advance(layer, run.next, delta);
            if (serial != graphSerial_) {
                return;
            }
            // The absolute value lets a transition finish in reverse playback too. It includes
            // speed_, so at speed 2 a transition of 0.5 seconds takes 0.25.
            run.transitionElapsed += std::abs(delta);
            if (run.transitionElapsed >= run.transitionDuration) {
                // The next state carries on from the time it reached during the blend. No
                // transition is looked at while one is running, so `moved` asks for a look in the
                // following frame.
                run.current = run.next;
                run.next = {};
                moved = true;
            }
        } else if (recheck_ || stateRun(layer, run.current.state).timedExits) {
            // The call stands left of the ||, so that this layer is looked at even if an earlier
            // one has already moved.
            moved = takeTransitions(layer, was) || moved;
        }
        apply(layer);
    }
    // Stays raised after a move because the new state may have a transition that is ready already;
    // a chain of instant transitions thus goes one step per frame in each layer.
    recheck_ = moved;
}

}  // namespace Engine
