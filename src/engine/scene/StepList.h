#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/PassCount.h"
#include "engine/scene/ComponentStep.h"

namespace Engine {

class Component;

// The components one step is delivered to. A walk goes by index over the entries there were when it
// began, so the step it delivers may enable, disable, add and destroy components as it likes: a removal
// leaves a hole, which a component enabled again in the same walk takes back, so that it keeps its turn;
// an addition goes past the end the walk stops at and waits for the next walk. Holes are swept and the
// order restored between walks, never during one, and nothing of it allocates once the list has grown.
class StepList {
public:
    // A component's place in one list, kept in the component so that listing it costs no search.
    struct Link {
        uint32_t slot = UINT32_MAX;
        uint64_t removedInWalk = 0;
    };

    // Orders the entries; smaller first.
    using OrderKey = uint64_t (*)(const Component*);

    explicit StepList(ComponentStep step) : step_(step) {}

    void Add(Component* component);
    void Remove(Component* component);
    bool Contains(const Component* component) const;
    size_t Count() const { return entries_.size() - holes_; }

    // The entries' order may no longer be the key's.
    void MarkUnordered() { ordered_ = false; }
    bool Ordered() const { return ordered_; }
    // Sweeps the holes and sorts the entries by `key` if they may be out of order. Does nothing inside a
    // walk.
    void Tidy(OrderKey key) {
        if ((holes_ > 0 || !ordered_) && !walks_.Running()) {
            sweepAndSort(key);
        }
    }

    template <class Visit>
    void Walk(Visit visit) {
        if (!walks_.Running()) {
            ++walk_;
        }
        PassCount::Pass walking(walks_);
        const size_t end = entries_.size();
        for (size_t i = 0; i < end; ++i) {
            if (Component* component = entries_[i]) {
                visit(component);
            }
        }
    }

private:
    void sweepAndSort(OrderKey key);
    Link& link(Component* component);
    const Link& link(const Component* component) const;

    ComponentStep step_;
    std::vector<Component*> entries_;
    size_t holes_ = 0;
    bool ordered_ = true;
    PassCount walks_;    // walks nest when a step runs a frame of its own
    uint64_t walk_ = 0;  // numbers the outermost walks, so that a hole is known to be from the current one
};

}  // namespace Engine
