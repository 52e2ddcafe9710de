#pragma once

#include <string_view>

#include "foundation/records/EnumNames.h"

namespace Brevant::Extensions {

class EnumExtension {
public:
    // Stores the member named exactly `valueName` (letter case counts) in `enumValue`; an unknown name
    // leaves the variable as it is.
    template <Solvane::NamedEnum E>
    static void SetFromString(E& enumValue, std::string_view valueName) {
        if (auto member = Solvane::ParseEnum<E>(valueName)) {
            enumValue = *member;
        }
    }
};

}  // namespace Brevant::Extensions
