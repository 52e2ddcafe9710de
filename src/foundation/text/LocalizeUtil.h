#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/StringExtension.h"
#include "foundation/text/T.h"

namespace Brevant::Localizer {

// The texts every screen shows, by catalog label, from the catalog of the configured domain, with
// "{0}"-style placeholders filled from the arguments. Each backslash-n pair that translators typed
// becomes a line break.
class LocalizeUtil {
public:
    template <class... Args>
    static std::string GetString(std::string_view label, const Args&... args) {
        return Extensions::StringExtension::ToNewLine(Solvane::Localize::T::Get()->GetString(label, args...));
    }
    // The label serves as singular and plural key.
    template <class... Args>
    static std::string GetPluralString(std::string_view label, int64_t num, const Args&... args) {
        return GetPluralString(label, label, num, args...);
    }
    template <class... Args>
    static std::string GetPluralString(std::string_view single, std::string_view multi, int64_t num,
                                       const Args&... args) {
        return Extensions::StringExtension::ToNewLine(
            Solvane::Localize::T::Get()->GetPluralString(single, multi, num, args...));
    }
};

}  // namespace Brevant::Localizer
