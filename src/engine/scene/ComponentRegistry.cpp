/*
 * Files components into buckets by their exact runtime type and answers a search by joining whole
 * buckets. A type keeps its bucket index for good, even when the bucket is empty, because the
 * verdicts of each kind are stored by that index. Of builds a kind when it is first asked for, and
 * Add completes the known kinds when a bucket gains a first member.
 */
#include "engine/scene/ComponentRegistry.h"

#include <typeinfo>

#include "engine/scene/Component.h"

namespace Engine {

std::size_t ComponentRegistry::bucketOf(const Component& component) {
    // typeid reads the dynamic type, so Remove has to run before the component's destruction
    // begins; during it the type would be that of a base, with another bucket.
    const auto [at, added] = bucketIndex_.try_emplace(std::type_index(typeid(component)), buckets_.size());
    if (added) {
        buckets_.push_back(std::make_unique<Bucket>());
    }
    return at->second;
}

void ComponentRegistry::judge(Kind& kind, std::size_t bucket, Component& member) {
    if (kind.verdicts.size() <= bucket) {
        kind.verdicts.resize(bucket + 1, Verdict::unknown);
    }
    // A settled verdict is never reopened, which also keeps a bucket from being listed twice in a
    // kind.
    if (kind.verdicts[bucket] != Verdict::unknown) {
        return;
    }
    const bool matches = kind.matches(member);
    kind.verdicts[bucket] = matches ? Verdict::yes : Verdict::no;
    if (matches) {
        kind.buckets.push_back(bucket);
    }
}

void ComponentRegistry::Add(Component& component) {
    const std::size_t index = bucketOf(component);
    std::vector<Component*>& members = buckets_[index]->members;
    // A type that had no member when a kind was asked for is judged by the first it has again.
    if (members.empty()) {
        for (auto& [asked, kind] : kinds_) {
            judge(kind, index, component);
        }
    }
    component.registrySlot_ = static_cast<std::uint32_t>(members.size());
    members.push_back(&component);
}

// The last member takes the leaver's slot, so that leaving costs no search.
void ComponentRegistry::Remove(Component& component) {
    std::vector<Component*>& members = buckets_[bucketOf(component)]->members;
    const std::uint32_t slot = component.registrySlot_;
    // The slot alone proves nothing, as it is 0 on a component that was never added; only the
    // pointer found there does.
    if (slot >= members.size() || members[slot] != &component) {
        return;
    }
    // Removing A from [A, B, C] gives [C, B] with C in slot 0. When the leaver is last, it is
    // written over itself and then popped.
    members[slot] = members.back();
    members[slot]->registrySlot_ = slot;
    members.pop_back();
}

std::vector<Component*> ComponentRegistry::Of(std::type_index asked, Matches matches) {
    const auto [at, added] = kinds_.try_emplace(asked, Kind{matches, {}, {}});
    Kind& kind = at->second;
    if (added) {
        for (std::size_t i = 0; i < buckets_.size(); ++i) {
            if (!buckets_[i]->members.empty()) {
                judge(kind, i, *buckets_[i]->members.front());
            }
        }
    }
    // The result is a copy, so components may be added or removed while the caller walks it.
    std::vector<Component*> found;
    for (const std::size_t bucket : kind.buckets) {
        const std::vector<Component*>& members = buckets_[bucket]->members;
        found.insert(found.end(), members.begin(), members.end());
    }
    return found;
}

}  // namespace Engine
