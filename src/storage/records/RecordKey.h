#pragma once

#include <type_traits>

#include "foundation/records/Record.h"

namespace Brevant::Data {

// A stored record names the field that is its table's primary key, once, inside its class after
// SOLVANE_RECORD: SOLVANE_PRIMARY_KEY(CheckMasterTableVersion, masterTableVersionMstId). A key the
// database numbers itself on a plain insert is declared with SOLVANE_PRIMARY_KEY_AUTOINCREMENT.
template <class T>
concept KeyedRecord = Solvane::Record<T> && requires {
    T::PrimaryKeyField();
    { T::PrimaryKeyAutoIncrement } -> std::convertible_to<bool>;
};

// The type of a keyed record's key field.
template <KeyedRecord T>
using KeyOf = typename decltype(T::PrimaryKeyField())::MemberType;

}  // namespace Brevant::Data

#define SOLVANE_PRIMARY_KEY_(Type, name, autoIncrement)    \
    static constexpr auto PrimaryKeyField() {              \
        return ::Solvane::RecordField{#name, &Type::name}; \
    }                                                      \
    static constexpr bool PrimaryKeyAutoIncrement = autoIncrement;

#define SOLVANE_PRIMARY_KEY(Type, name) SOLVANE_PRIMARY_KEY_(Type, name, false)
#define SOLVANE_PRIMARY_KEY_AUTOINCREMENT(Type, name) SOLVANE_PRIMARY_KEY_(Type, name, true)
