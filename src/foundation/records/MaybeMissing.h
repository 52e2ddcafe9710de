#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

namespace Brevant::Extensions {

// The helpers that accept a missing collection take it as a pointer, a shared pointer or an optional as
// well as directly; these give the collection, or none when it is missing.
template <std::ranges::range C>
C* PresentOrNone(C& collection) {
    return &collection;
}
template <class C>
C* PresentOrNone(C* collection) {
    return collection;
}
template <class C>
C* PresentOrNone(const std::shared_ptr<C>& collection) {
    return collection.get();
}
template <class C>
C* PresentOrNone(std::optional<C>& collection) {
    return collection ? &*collection : nullptr;
}
template <class C>
const C* PresentOrNone(const std::optional<C>& collection) {
    return collection ? &*collection : nullptr;
}

}  // namespace Brevant::Extensions
