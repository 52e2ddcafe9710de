#include "engine/scene/ComponentRegistry.h"

#include <typeinfo>

#include "engine/scene/Component.h"

namespace Engine {

ComponentRegistry::Bucket& ComponentRegistry::bucketOf(const Component& component) {
    const auto [at, added] = bucketIndex_.try_emplace(std::type_index(typeid(component)), buckets_.size());
    if (added) {
        buckets_.push_back(std::make_unique<Bucket>());
    }
    return *buckets_[at->second];
}

void ComponentRegistry::Add(Component& component) {
    Bucket& bucket = bucketOf(component);
    component.registrySlot_ = static_cast<std::uint32_t>(bucket.members.size());
    bucket.members.push_back(&component);
}

// The last member takes the leaver's slot, so that leaving costs no search.
void ComponentRegistry::Remove(Component& component) {
    std::vector<Component*>& members = bucketOf(component).members;
    const std::uint32_t slot = component.registrySlot_;
    if (slot >= members.size() || members[slot] != &component) {
        return;
    }
    members[slot] = members.back();
    members[slot]->registrySlot_ = slot;
    members.pop_back();
}

std::vector<Component*> ComponentRegistry::Of(std::type_index asked, Matches matches) {
    std::vector<Verdict>& verdicts = verdicts_[asked];
    verdicts.resize(buckets_.size(), Verdict::unknown);
    std::vector<Component*> found;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        const std::vector<Component*>& members = buckets_[i]->members;
        if (members.empty()) {
            continue;
        }
        if (verdicts[i] == Verdict::unknown) {
            verdicts[i] = matches(*members.front()) ? Verdict::yes : Verdict::no;
        }
        if (verdicts[i] == Verdict::yes) {
            found.insert(found.end(), members.begin(), members.end());
        }
    }
    return found;
}

}  // namespace Engine
