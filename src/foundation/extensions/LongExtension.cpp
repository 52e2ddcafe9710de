#include "foundation/extensions/LongExtension.h"

namespace Brevant::Extensions {

std::string LongExtension::ToCammaSeparated(uint64_t n) {
    std::string digits = std::to_string(n);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string LongExtension::ToCammaSeparated(int64_t n) {
    // The magnitude is taken unsigned so that the most negative value has one too.
    uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return (n < 0 ? "-" : "") + ToCammaSeparated(magnitude);
}

int LongExtension::GetDigit(int64_t n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace Brevant::Extensions
