/*
 * Converts a 128-bit hash to and from text, the high half first in both directions, so that
 * parsing the output of ToString gives an equal hash.
 */
#include "engine/core/Hash128.h"

#include "engine/core/WholeNumber.h"

namespace Engine {

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    // The halves are parsed separately, so a sign at index 0 or 16 would otherwise begin a number.
    if (text.size() != 32 || text.find_first_of("+-") != std::string_view::npos) {
        return std::nullopt;
    }
    auto high = WholeNumber<std::uint64_t>(text.substr(0, 16), 16);
    auto low = WholeNumber<std::uint64_t>(text.substr(16), 16);
    if (!high || !low) {
        return std::nullopt;
    }
    return Hash128{*high, *low};
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(32, '0');
    // Digit i counts from the low end: a low of 0x2f puts 'f' at index 31 and '2' at 30.
    for (int i = 0; i < 16; ++i) {
        out[static_cast<std::size_t>(15 - i)] = kDigits[(high >> (4 * i)) & 0xFu];
        out[static_cast<std::size_t>(31 - i)] = kDigits[(low >> (4 * i)) & 0xFu];
    }
    return out;
}

}  // namespace Engine
