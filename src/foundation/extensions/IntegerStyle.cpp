#include "foundation/extensions/IntegerStyle.h"

namespace Brevant::Extensions {

namespace {

// The white space of the style: tab, line feed, vertical tab, form feed, carriage return and space.
bool isStyleWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string_view IntegerStyle::trimmed(std::string_view text) {
    while (!text.empty() && isStyleWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isStyleWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::uint64_t> IntegerStyle::digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace Brevant::Extensions
