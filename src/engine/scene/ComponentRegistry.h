#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

// Every live component, kept by its own type, so that a search for the components of a type (or of a
// base of theirs) visits only those and never walks the scene. Whether a type is one of the asked kind is
// asked once per pair of types, of any one component of the type: a dynamic cast answers alike for all.
class ComponentRegistry {
public:
    // Whether the component is of the asked kind; it must answer alike for every component of one type.
    using Matches = bool (*)(Component& component);

    void Add(Component& component);
    void Remove(Component& component);

    // Every live component `matches` holds for, `asked` naming what it asks, in no particular order.
    std::vector<Component*> Of(std::type_index asked, Matches matches);

private:
    struct Bucket {
        std::vector<Component*> members;
    };
    // The answers for one asked kind, a place per bucket: unknown until a bucket has had a member asked.
    enum class Verdict : std::uint8_t { unknown, no, yes };

    Bucket& bucketOf(const Component& component);

    std::vector<std::unique_ptr<Bucket>> buckets_;
    std::unordered_map<std::type_index, std::size_t> bucketIndex_;
    std::unordered_map<std::type_index, std::vector<Verdict>> verdicts_;
};

}  // namespace Engine
