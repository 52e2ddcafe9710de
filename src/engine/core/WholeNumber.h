#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

// The number a whole text spells as std::from_chars reads it: no white space, no '+', a '-' only where T
// has negatives, nothing left over; an empty text or a value outside T is none. `format` is from_chars's
// own last argument (an integer's base, a fraction's chars_format). A text from outside keeps its meaning
// on every device, as from_chars ignores the C locale.
template <class T, class... Format>
std::optional<T> WholeNumber(std::string_view text, Format... format) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Engine
