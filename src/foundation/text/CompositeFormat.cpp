#include "foundation/text/CompositeFormat.h"

#include <stdexcept>

namespace Solvane {
namespace {

[[noreturn]] void formatError(std::string_view format, const char* why) {
    throw std::invalid_argument(std::string("format error (") + why + ") in \"" + std::string(format) + "\"");
}

// The least digit count of a pattern: "00" (one zero per digit) or "D" with a count ("D8").
size_t leastDigits(std::string_view format, std::string_view pattern) {
    if (!pattern.empty() && (pattern[0] == 'D' || pattern[0] == 'd')) {
        size_t count = 1;
        std::string_view countText = pattern.substr(1);
        auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
        if (!countText.empty() &&
            (error != std::errc() || end != countText.data() + countText.size() || count > 99)) {
            formatError(format, "bad digit count");
        }
        return count;
    }
    if (pattern.empty() || pattern.find_first_not_of('0') != std::string_view::npos) {
        formatError(format, "unsupported format suffix");
    }
    return pattern.size();
}

std::string zeroPadded(std::string_view format, const std::string& integer, std::string_view pattern) {
    size_t digits = leastDigits(format, pattern);
    bool negative = !integer.empty() && integer[0] == '-';
    std::string magnitude = integer.substr(negative ? 1 : 0);
    if (magnitude.empty() || magnitude.find_first_not_of("0123456789") != std::string::npos) {
        formatError(format, "digit pattern on an argument that is not an integer");
    }
    if (magnitude.size() < digits) {
        magnitude.insert(0, digits - magnitude.size(), '0');
    }
    return negative ? "-" + magnitude : magnitude;
}

}  // namespace

std::string CompositeFormat::fill(std::string_view format, std::span<const std::string> args) {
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
        std::string_view digits = item.substr(0, item.find(':'));
        size_t index = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            formatError(format, "placeholder is not an index");
        }
        if (index >= args.size()) {
            formatError(format, "index past the arguments");
        }
        if (digits.size() == item.size()) {
            out += args[index];
        } else {
            out += zeroPadded(format, args[index], item.substr(digits.size() + 1));
        }
        i = close;
    }
    return out;
}

}  // namespace Solvane
