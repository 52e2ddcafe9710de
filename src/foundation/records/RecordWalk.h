#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/records/RecordProperties.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"

namespace Solvane {

// Walks an object the way the stores walk a whole server answer or a stored object to find what to
// keep: a value the visitor takes (Visitor::Takes<V>) is handed to it and not entered; a missing value
// (an empty optional, a null pointer) is passed by; a list is walked element by element; a record is
// walked through its public fields in declaration order (members it names as properties are not
// visited); numbers, booleans, texts and dates are never visited.
class RecordWalk {
public:
    template <class Visitor, class V>
    static void Walk(V& value, Visitor& visitor) {
        if constexpr (Visitor::template Takes<V>) {
            visitor(value);
        } else if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
            if (value) {
                Walk(*value, visitor);
            }
        } else if constexpr (IsVector<V>::value) {
            if constexpr (!IsPlain<typename V::value_type>) {
                for (auto& element : value) {
                    Walk(element, visitor);
                }
            }
        } else if constexpr (Record<V>) {
            ForEachPublicField<V>([&](const auto& field) {
                using Member = typename std::decay_t<decltype(field)>::MemberType;
                if constexpr (!IsPlain<Member>) {
                    Walk(value.*field.pointer, visitor);
                }
            });
        }
    }

    template <class V>
    static constexpr bool IsPlain =
        std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
        std::is_same_v<V, DateTime> || std::is_same_v<V, TimeSpan>;

    template <class V>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};

private:
    template <class V>
    struct IsOptional : std::false_type {};
    template <class V>
    struct IsOptional<std::optional<V>> : std::true_type {};
    template <class V>
    struct IsPointer : std::false_type {};
    template <class V>
    struct IsPointer<std::shared_ptr<V>> : std::true_type {};
};

}  // namespace Solvane
