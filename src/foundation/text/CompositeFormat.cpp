/*
 * Expands a composite format in one pass from left to right: literal characters are copied,
 * doubled braces become one, and a placeholder is replaced by an argument that the header's
 * template has already turned into text. An integer argument with a pattern is reshaped as decimal
 * text, its sign set aside and put back, so the value is not converted back to a number. A
 * malformed format leaves through std::invalid_argument, and the partial output goes with it.
 */
#include "foundation/text/CompositeFormat.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/WholeNumber.h"

namespace Solvane {
namespace {

[[noreturn]] void formatError(std::string_view format, const char* why) {
    throw std::invalid_argument(std::string("format error (") + why + ") in \"" + std::string(format) + "\"");
}

// "D" with an optional count ("D8"): at least that many digits.
std::string standardDigits(std::string_view format, std::string_view magnitude, std::string_view pattern) {
    const std::string_view countText = pattern.substr(1);
    const std::optional<size_t> count =
        countText.empty() ? std::optional<size_t>(1) : Engine::WholeNumber<size_t>(countText);
    // The cap bounds how much padding a format can demand: "D99" passes, "D100" is refused.
    if (!count || *count > 99) {
        formatError(format, "bad digit count");
    }
    std::string digits(magnitude);
    // The count is a minimum: "42" under "D4" gets 4 - 2 = 2 zeros and becomes "0042", while a
    // longer number keeps all its digits.
    if (digits.size() < *count) {
        digits.insert(0, *count - digits.size(), '0');
    }
    return digits;
}

// "0" places among literal digits 1 to 9: the number's digits fill the places from the right, zeros
// those it lacks, and the first place takes every digit left over.
std::string customDigits(std::string_view format, std::string_view magnitude, std::string_view pattern) {
    // An empty pattern, as in "{0:}", ends here too. At least one "0" is required because without
    // a place the number itself would not appear in the output.
    if (pattern.empty() || pattern.find_first_not_of("0123456789") != std::string_view::npos ||
        pattern.find('0') == std::string_view::npos) {
        formatError(format, "unsupported format suffix");
    }
    const size_t places = static_cast<size_t>(std::count(pattern.begin(), pattern.end(), '0'));
    std::string digits(magnitude);
    if (digits.size() < places) {
        digits.insert(0, places - digits.size(), '0');
    }
    std::string out;
    size_t next = 0;
    for (char c : pattern) {
        if (c != '0') {
            out += c;
        } else if (next == 0) {
            // The padding above guarantees digits.size() >= places, so the subtraction cannot wrap
            // and next becomes at least 1, which also marks the first place as done. "123" under
            // "00" gives 3 - 2 + 1 = 2: the first place takes "12" and the second "3".
            next = digits.size() - places + 1;
            out.append(digits, 0, next);
        } else {
            out += digits[next++];
        }
    }
    return out;
}

std::string shapedInteger(std::string_view format, const std::string& integer, std::string_view pattern) {
    // The sign comes off before padding so that zeros land behind it: "-5" under "D2" is shaped as
    // "5", becomes "05" and returns as "-05".
    const bool negative = !integer.empty() && integer[0] == '-';
    const std::string_view magnitude = std::string_view(integer).substr(negative ? 1 : 0);
    const bool standard = !pattern.empty() && (pattern[0] == 'D' || pattern[0] == 'd');
    const std::string digits =
        standard ? standardDigits(format, magnitude, pattern) : customDigits(format, magnitude, pattern);
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string CompositeFormat::fill(std::string_view format, std::span<const Argument> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            formatError(format, "lone closing brace");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Doubled braces are tested before the search for a closing brace, so "{{0}}" comes out as
        // the literal "{0}" and no argument is looked up.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            formatError(format, "unclosed placeholder");
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        // For "{0:D2}" item is "0:D2" and digits is "0". Without a colon find gives npos and
        // digits is the whole item, which is why equal sizes below mean that there is no pattern.
        std::string_view digits = item.substr(0, item.find(':'));
        const std::optional<size_t> index = Engine::WholeNumber<size_t>(digits);
        if (!index) {
            formatError(format, "placeholder is not an index");
        }
        if (*index >= args.size()) {
            formatError(format, "index past the arguments");
        }
        const Argument& arg = args[*index];
        // A text argument skips its pattern unread, so even an unsupported one raises no error
        // here.
        if (digits.size() == item.size() || arg.kind == Kind::Text) {
            out += arg.text;
        } else if (arg.kind == Kind::Fraction) {
            formatError(format, "pattern on a number that is not an integer");
        } else {
            out += shapedInteger(format, arg.text, item.substr(digits.size() + 1));
        }
        // Continues at the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

}  // namespace Solvane
