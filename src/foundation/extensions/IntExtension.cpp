#include "foundation/extensions/IntExtension.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "foundation/extensions/LongExtension.h"

namespace Brevant::Extensions {

std::string IntExtension::ToSignedString(int32_t n) {
    std::string text = LongExtension::ToCammaSeparated(static_cast<int64_t>(n));
    return n > 0 ? "+" + text : text;
}

std::string IntExtension::ToCammaSeparated(int32_t n) {
    return LongExtension::ToCammaSeparated(static_cast<int64_t>(n));
}

int IntExtension::GetDigit(int32_t n) {
    return LongExtension::GetDigit(n);
}

std::string IntExtension::ToFixedCutDown(int32_t value, int32_t ratio, int digits) {
    if (ratio <= 0) {
        return "0";
    }
    digits = std::clamp(digits, 0, 9);
    int64_t scale = 1;
    for (int i = 0; i < digits; ++i) {
        scale *= 10;
    }
    // Whole-number division cuts toward zero.
    const int64_t scaled = static_cast<int64_t>(value) * scale / ratio;
    const int64_t size = std::llabs(scaled);
    std::string text = (scaled < 0 ? "-" : "") + std::to_string(size / scale);
    if (digits > 0) {
        std::string decimals = std::to_string(size % scale);
        text += "." + std::string(static_cast<std::size_t>(digits) - decimals.size(), '0') + decimals;
    }
    return text;
}

}  // namespace Brevant::Extensions
