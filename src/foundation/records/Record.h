#pragma once

#include <cstddef>
#include <string_view>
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

// A record's fields in declaration order. Every record's list is its own type, and every header of
// records builds them, so the list is kept as light for the compiler as it can be: a plain aggregate of
// indexed slots, where std::tuple's constructors and their constraints cost more than half of the time
// a header of records took to compile.
template <std::size_t I, class Field>
struct FieldSlot {
    Field field;
};

template <class Indices, class... Fields>
struct FieldSlots;

template <std::size_t... I, class... Fields>
struct FieldSlots<std::index_sequence<I...>, Fields...> : FieldSlot<I, Fields>... {};

template <class... Fields>
struct FieldList : FieldSlots<std::index_sequence_for<Fields...>, Fields...> {
    using Slots = FieldSlots<std::index_sequence_for<Fields...>, Fields...>;
    static constexpr std::size_t size = sizeof...(Fields);

    constexpr FieldList(Fields... fields) : Slots{{fields}...} {}
};

template <class... Fields>
FieldList(Fields...) -> FieldList<Fields...>;

// The field at index I of a list.
template <std::size_t I, class Field>
constexpr const Field& FieldAt(const FieldSlot<I, Field>& slot) {
    return slot.field;
}

// Calls visit(field) for every field of the list, in order.
template <class... Fields, class Visitor>
constexpr void ForEach(const FieldList<Fields...>& fields, Visitor&& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(FieldAt<I>(fields)), ...);
    }(std::index_sequence_for<Fields...>{});
}

// The fields of first, then those of second.
template <class... First, class... Second>
constexpr FieldList<First..., Second...> Concatenate(const FieldList<First...>& first,
                                                     const FieldList<Second...>& second) {
    return [&]<std::size_t... I, std::size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
        return FieldList<First..., Second...>(FieldAt<I>(first)..., FieldAt<J>(second)...);
    }(std::index_sequence_for<First...>{}, std::index_sequence_for<Second...>{});
}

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
    ForEach(T::RecordFields(), visit);
}

template <Record T>
constexpr std::size_t FieldCount() {
    return decltype(T::RecordFields())::size;
}

}  // namespace Solvane

#define SOLVANE_RECORD_FIELD_(Owner, name) ::Solvane::RecordField{#name, &Owner::name},

// Inside the record's class, in a public section: SOLVANE_RECORD(DorroResError, domain, code, field, reason).
// Private fields may be listed; the generated function is a member and reaches them.
#define SOLVANE_RECORD(Type, ...)                                                      \
    static constexpr auto RecordFields() {                                             \
        return ::Solvane::FieldList{SOLVANE_FOR_EACH(SOLVANE_RECORD_FIELD_, Type, __VA_ARGS__)}; \
    }

// As SOLVANE_RECORD for a record derived from the record Base.
#define SOLVANE_RECORD_DERIVED(Type, Base, ...)                                                        \
    static constexpr auto RecordFields() {                                                             \
        return ::Solvane::Concatenate(                                                                 \
            Base::RecordFields(),                                                                      \
            ::Solvane::FieldList{SOLVANE_FOR_EACH(SOLVANE_RECORD_FIELD_, Type, __VA_ARGS__)});         \
    }
