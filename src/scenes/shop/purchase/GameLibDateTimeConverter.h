#pragma once

#include <optional>
#include <string>

namespace Solvane::Purchase {

// The date texts of the age registration.
class GameLibDateTimeConverter {
public:
    // A year/month/day date ("2001/2/3", "2001/02/03") as "yyyy-MM-dd"; the text unchanged when it is not a
    // date of the calendar, so that a caller tells a failure by equality with its input.
    static std::string ConvertDateTimeYmd(const std::string& text);
    // The same, with no date for a text that is none: an input already in "yyyy-MM-dd" form converts
    // to itself, which the text form cannot tell from a failure.
    static std::optional<std::string> TryConvertDateTimeYmd(const std::string& text);
};

}  // namespace Solvane::Purchase
