#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Brevant::Extensions {

// Decimal integers in the common integer style of configuration texts: white space before and after,
// one leading sign, then digits only; anything else, or a value outside T, does not parse. "-0" is a
// zero of an unsigned type too.
class IntegerStyle {
public:
    template <std::integral T>
    static std::optional<T> Parse(std::string_view text) {
        text = trimmed(text);
        const bool negative = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            text.remove_prefix(1);
        }
        const std::optional<std::uint64_t> magnitude = digits(text);
        if (!magnitude) {
            return std::nullopt;
        }
        if (!negative) {
            if (*magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return std::nullopt;
            }
            return static_cast<T>(*magnitude);
        }
        return negated<T>(*magnitude);
    }

private:
    static std::string_view trimmed(std::string_view text);
    // The value of a non-empty run of decimal digits that fits 64 unsigned bits.
    static std::optional<std::uint64_t> digits(std::string_view text);

    template <std::integral T>
    static std::optional<T> negated(std::uint64_t magnitude) {
        if constexpr (std::is_unsigned_v<T>) {
            return magnitude == 0 ? std::optional<T>(0) : std::nullopt;
        } else {
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) {
                return std::nullopt;
            }
            return magnitude == limit ? std::numeric_limits<T>::min()
                                      : static_cast<T>(-static_cast<T>(magnitude));
        }
    }
};

}  // namespace Brevant::Extensions
