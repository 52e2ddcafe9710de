#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::Core::Manager {

// A class kept in the key-value store states the key of its one entry inside its class, after
// SOLVANE_RECORD: its full type name, the namespaces and the class joined with ".", a nested class
// joined to its outer class with "+": SOLVANE_STORED_KEY(UserCache,
// "Brevant.App.ClientData.UserDataCacher+UserCache"). A class derived from a stored class states its
// own: the key is never inherited.
template <class T>
concept StoredClass =
    std::derived_from<T, Common::Utility::StoredValueBase> && Solvane::Record<T> && requires {
    { T::StoredKey } -> std::convertible_to<std::string_view>;
    requires std::is_same_v<typename T::StoredKeyOwner, T>;
};

}  // namespace Brevant::Core::Manager

#define SOLVANE_STORED_KEY(Type, key) \
    using StoredKeyOwner = Type;      \
    static constexpr std::string_view StoredKey = key;
