/*
 * Expands "{0}"-style placeholders in one pass from left to right and reports a malformed format
 * by exception.
 */
#include "foundation/CompositeFormat.h"

#include <stdexcept>

namespace Solvane {
namespace {

[[noreturn]] void formatError(std::string_view format, const char* why) {
    throw std::invalid_argument(std::string("format error (") + why + ") in \"" + std::string(format) + "\"");
}

}  // namespace

// Arguments are inserted without being scanned again, so braces inside them stay literal. Format
// "{{{0}}}" with argument "a" gives "{a}": a doubled brace, the placeholder, a doubled brace.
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
        std::string_view digits = format.substr(i + 1, close - i - 1);
        size_t index = 0;
        // Parsing stops at the first non-digit, so end must reach the closing brace: "{0x}" is
        // refused, as is a number too large for size_t.
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            formatError(format, "placeholder is not an index");
        }
        if (index >= args.size()) {
            formatError(format, "index past the arguments");
        }
        out += args[index];
        // Stops on the closing brace; the loop's own ++i steps past it.
        i = close;
    }
    return out;
}

}  // namespace Solvane
