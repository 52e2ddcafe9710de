/*
 * Keeps each component's slot in the component itself, so adding, removing and testing take no
 * search. Remove only blanks an entry; sweepAndSort, which Tidy runs between walks, closes the
 * gaps and renumbers the slots.
 */
#include "engine/scene/StepList.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace Engine {

StepList::Link& StepList::link(Component* component) {
    return component->stepLinks_[static_cast<size_t>(step_)];
}

const StepList::Link& StepList::link(const Component* component) const {
    return component->stepLinks_[static_cast<size_t>(step_)];
}

bool StepList::Contains(const Component* component) const {
    const Link& l = link(component);
    // A slot may be stale after a sweep, or still UINT32_MAX, so it counts only while the entry
    // there is this very component.
    return l.slot < entries_.size() && entries_[l.slot] == component;
}

void StepList::Add(Component* component) {
    if (Contains(component)) {
        return;
    }
    Link& l = link(component);
    // Inside a walk no hole is swept and nothing else fills one, so a hole this component left during the
    // current walk is still its own.
    if (walks_.Running() && l.removedInWalk == walk_ && l.slot < entries_.size() && !entries_[l.slot]) {
        entries_[l.slot] = component;
        --holes_;
        return;
    }
    l.slot = static_cast<uint32_t>(entries_.size());
    entries_.push_back(component);
    ordered_ = false;
}

void StepList::Remove(Component* component) {
    if (!Contains(component)) {
        return;
    }
    Link& l = link(component);
    entries_[l.slot] = nullptr;
    ++holes_;
    // Walks are numbered from 1, so 0 marks a hole that no walk can give back.
    l.removedInWalk = walks_.Running() ? walk_ : 0;
}

void StepList::sweepAndSort(OrderKey key) {
    std::erase(entries_, nullptr);
    holes_ = 0;
    if (!ordered_) {
        std::sort(entries_.begin(), entries_.end(),
                  [key](const Component* a, const Component* b) { return key(a) < key(b); });
        ordered_ = true;
    }
    // When {A, hole, C} closes up, C's slot must go from 2 to 1, or Contains would miss it.
    for (size_t i = 0; i < entries_.size(); ++i) {
        link(entries_[i]).slot = static_cast<uint32_t>(i);
    }
}

}  // namespace Engine
