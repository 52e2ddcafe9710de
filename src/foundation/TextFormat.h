#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

namespace Solvane {

// Composite formatting in the manner of the platform: "{0}" is replaced by the first argument, "{1}" by
// the second, "{{" and "}}" stand for single braces. An item may carry a digit pattern after a colon
// ("{0:00}", "{0:D8}") that pads an integer with zeros. Floating-point numbers print in their shortest
// exact form with a '.' whatever the locale.
class TextFormat {
public:
    // Throws std::invalid_argument for a stray brace, an index without an argument or an unknown pattern.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    // The same without the exception: nothing when the format is bad.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);
};

}  // namespace Solvane
