#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/records/MacroForEach.h"

namespace Solvane {

// One field of a record: the name it travels under and the member it is kept in.
template <class Owner, class Member>
struct RecordField {
    using OwnerType = Owner;
    using MemberType = Member;

    std::string_view name;
    Member Owner::*pointer;
};

template <class Owner, class Member>
RecordField(const char*, Member Owner::*) -> RecordField<Owner, Member>;

// A record lists its fields once, in declaration order, with SOLVANE_RECORD; every mapping (MessagePack,
// the SQLite rows, JSON, stored values) walks that one list. A derived record lists its own fields with
// SOLVANE_RECORD_DERIVED, which puts the base's fields first, as they are declared first.
template <class T>
concept Record = requires {
    T::RecordFields();
};

// Calls visit(field) for every field of T, base fields first. A field's pointer may belong to a base of
// T; it applies to a T all the same.
template <Record T, class Visitor>
constexpr void ForEachField(Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::RecordFields());
}

template <Record T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(T::RecordFields())>;
}

}  // namespace Solvane

#define SOLVANE_RECORD_FIELD_(Owner, name) ::Solvane::RecordField{#name, &Owner::name},

// Inside the record's class, in a public section: SOLVANE_RECORD(DorroResError, domain, code, field, reason).
// Private fields may be listed; the generated function is a member and reaches them.
#define SOLVANE_RECORD(Type, ...)                                                      \
    static constexpr auto RecordFields() {                                             \
        return std::tuple{SOLVANE_FOR_EACH(SOLVANE_RECORD_FIELD_, Type, __VA_ARGS__)}; \
    }

// As SOLVANE_RECORD for a record derived from the record Base.
#define SOLVANE_RECORD_DERIVED(Type, Base, ...)                                                        \
    static constexpr auto RecordFields() {                                                             \
        return std::tuple_cat(Base::RecordFields(),                                                    \
                              std::tuple{SOLVANE_FOR_EACH(SOLVANE_RECORD_FIELD_, Type, __VA_ARGS__)}); \
    }
