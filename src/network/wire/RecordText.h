#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace Solvane::Http {

// A record's text in diagnostics: its own ToString when it has one, else its type's name.
template <class T>
std::string RecordText(const T& value) {
    if constexpr (requires {
                      { value.ToString() } -> std::convertible_to<std::string>;
                  }) {
        return value.ToString();
    } else {
        return Engine::TypeName(typeid(T));
    }
}

}  // namespace Solvane::Http
