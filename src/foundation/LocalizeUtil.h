#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FormatArg.h"

namespace Brevant::Localizer {

// The texts every screen shows, by catalog label, from the catalog of the configured domain. Each
// backslash-n pair that translators typed becomes a line break.
class LocalizeUtil {
public:
    static std::string GetString(std::string_view label);
    static std::string GetString(std::string_view label, const std::vector<Solvane::FormatArg>& args);
    // The label serves as singular and plural key.
    static std::string GetPluralString(std::string_view label, int64_t num,
                                       const std::vector<Solvane::FormatArg>& args);
    static std::string GetPluralString(std::string_view single, std::string_view multi, int64_t num,
                                       const std::vector<Solvane::FormatArg>& args);
};

}  // namespace Brevant::Localizer
