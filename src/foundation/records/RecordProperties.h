#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/records/MacroForEach.h"
#include "foundation/records/Record.h"

namespace Solvane {

// A record's members are public fields unless the record names them as properties with
// SOLVANE_PROPERTIES. Both travel on the wire alike; the difference is what the stores' walks over a
// whole answer see: they visit public fields only, so a payload kept behind a property is not stored.
template <class T>
concept RecordWithProperties = Record<T> && requires {
    T::PropertyNames();
};

template <Record T>
constexpr bool IsProperty(std::string_view name) {
    if constexpr (RecordWithProperties<T>) {
        constexpr auto names = T::PropertyNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    } else {
        return false;
    }
}

// Calls visit(field) for every field of T that is a public field, in declaration order.
template <Record T, class Visitor>
constexpr void ForEachPublicField(Visitor&& visit) {
    ForEachField<T>([&](const auto& field) {
        if (!IsProperty<T>(field.name)) {
            visit(field);
        }
    });
}

}  // namespace Solvane

#define SOLVANE_PROPERTY_NAME_(Type, member) ::Solvane::RecordField{#member, &Type::member}.name,

// Inside the record's class, after SOLVANE_RECORD: SOLVANE_PROPERTIES(UpdateUserTutorialDataRes,
// updateUserTutorialData). A name that is no member of the record does not compile.
#define SOLVANE_PROPERTIES(Type, ...)                                       \
    static constexpr auto PropertyNames() {                                 \
        return std::to_array<std::string_view>(                             \
            {SOLVANE_FOR_EACH(SOLVANE_PROPERTY_NAME_, Type, __VA_ARGS__)}); \
    }
