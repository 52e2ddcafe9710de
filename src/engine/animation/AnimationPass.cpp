/*
 * Runs the animated components of the current session once a frame. Add appends a component and
 * stores its slot in passIndex_, and Remove blanks that slot, so entries never shift while Step
 * walks them. Step closes the gaps first, then calls Animate on what is left.
 */
#include "engine/animation/AnimationPass.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/core/Log.h"
#include "engine/core/PassCount.h"
#include "engine/core/Session.h"
#include "engine/core/TypeName.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

struct AnimationList {
    std::vector<Animated*> entries;  // a removal during a pass leaves a hole, swept after it
    size_t holes = 0;
    PassCount passes;
};

AnimationList& animationList() {
    return Session::Current().Get<AnimationList>();
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// sort it by type.
[[gnu::cold]] void logAnimateException(const Animated* animated) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception while animating " + TypeName(typeid(*animated)) + ": " + e.what());
    } catch (...) {
        Log::Error("Exception while animating " + TypeName(typeid(*animated)));
    }
}

// Each component keeps its place in the list, so that a removal costs no search; `place` tells one its
// new place after a sweep.
void sweepAnimationList(AnimationList& list, void (*place)(Animated*, size_t)) {
    // With entries A, null, C the list becomes A, C, and C's index goes from 2 to 1; without that
    // update a later Remove would miss it.
    std::erase(list.entries, nullptr);
    list.holes = 0;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        place(list.entries[i], i);
    }
}

}  // namespace

void AnimationPass::Add(Animated* animated) {
    AnimationList& list = animationList();
    if (animated->passIndex_ != SIZE_MAX) {
        return;
    }
    animated->passIndex_ = list.entries.size();
    list.entries.push_back(animated);
}

void AnimationPass::Remove(Animated* animated) {
    AnimationList& list = animationList();
    const size_t index = animated->passIndex_;
    // A component that is not listed holds SIZE_MAX, which fails the range test, so removing twice
    // is harmless.
    if (index >= list.entries.size() || list.entries[index] != animated) {
        return;
    }
    animated->passIndex_ = SIZE_MAX;
    list.entries[index] = nullptr;
    ++list.holes;
}

size_t AnimationPass::Count() {
    return animationList().entries.size() - animationList().holes;
}

void AnimationPass::Step() {
    AnimationList& list = animationList();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Entries move only while no pass is walking, since a running loop keeps its index across
    // Animate calls.
    if (list.holes > 0 && !list.passes.Running()) {
        sweepAnimationList(list, [](Animated* a, size_t i) { a->passIndex_ = i; });
    }
    // Fixed before the walk, so components added by an Animate call wait for the next step. The
    // loop uses indices because such an Add can reallocate the vector.
    const size_t end = list.entries.size();
    {
        PassCount::Pass walking(list.passes);
        for (size_t i = 0; i < end; ++i) {
            if (Animated* animated = list.entries[i]) {
                // Caught per component, so one that throws does not keep the rest from animating.
                try {
                    animated->Animate(scaled, unscaled);
                } catch (...) {
                    logAnimateException(animated);
                }
            }
        }
    }
}

}  // namespace Engine
