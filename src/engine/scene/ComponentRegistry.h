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
// base of theirs) visits only those and never walks the scene. Whether a type is one of an asked kind is
// asked once per pair of types, of one component of the type (a dynamic cast answers alike for all): when
// the kind is first asked for, or else when the type next has a member.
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
    enum class Verdict : std::uint8_t { unknown, no, yes };
    // What is known of one asked kind: a verdict per bucket, and the buckets whose type is of the kind.
    struct Kind {
        Matches matches;
        std::vector<Verdict> verdicts;
        std::vector<std::size_t> buckets;
    };

    std::size_t bucketOf(const Component& component);
    static void judge(Kind& kind, std::size_t bucket, Component& member);

    std::vector<std::unique_ptr<Bucket>> buckets_;
    std::unordered_map<std::type_index, std::size_t> bucketIndex_;
    std::unordered_map<std::type_index, Kind> kinds_;
};

}  // namespace Engine
