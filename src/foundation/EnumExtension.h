#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "foundation/EnumMembers.h"

namespace Brevant::Extensions {

class EnumExtension {
public:
    // Stores the member named exactly `valueName` (letter case counts) in `enumValue`, walking the
    // members in the order of their values, so the last of several members with that name wins. An
    // unknown name leaves the variable as it is.
    template <class E>
    static void SetFromString(E& enumValue, std::string_view valueName) {
        auto members = Solvane::EnumMembers<E>::members;
        using Underlying = std::underlying_type_t<E>;
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return static_cast<Underlying>(a.first) < static_cast<Underlying>(b.first);
        });
        for (const auto& [value, name] : members) {
            if (name == valueName) {
                enumValue = value;
            }
        }
    }
};

}  // namespace Brevant::Extensions
