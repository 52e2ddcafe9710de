#pragma once

#include <optional>
#include <type_traits>
#include <string_view>
#include <utility>

#include "foundation/records/MacroForEach.h"

namespace Solvane {

// The names of an enumeration's members, for the mappings that carry members by name. Specialised with
// SOLVANE_ENUM_NAMES; an enumeration without names cannot be read by name.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& [name, member] : EnumNames<E>::entries) {
        if (member == value) {
            return name;
        }
    }
    return std::nullopt;
}

// Exact, case-sensitive match of a member's name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [name, member] : EnumNames<E>::entries) {
        if (name == text) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace Solvane

#define SOLVANE_ENUM_ENTRY_(Enum, member) std::pair<std::string_view, Enum>{#member, Enum::member},

// At global scope, after the enumeration: SOLVANE_ENUM_NAMES(Solvane::Http::BanType, None, CannotLogin, All).
#define SOLVANE_ENUM_NAMES(Enum, ...)                                                           \
    template <>                                                                                 \
    struct Solvane::EnumNames<Enum> {                                                           \
        static constexpr std::pair<std::string_view, Enum> entries[] = {                        \
            SOLVANE_FOR_EACH(SOLVANE_ENUM_ENTRY_, Enum, __VA_ARGS__)};                          \
    }
