#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Extensions {

// Number texts in the digit grouping of the game's cultures: "," between groups of three.
class LongExtension {
public:
    // "#,0": "1,234,567", "-1,234".
    static std::string ToCammaSeparated(int64_t n);
    static std::string ToCammaSeparated(uint64_t n);
    // Decimal digits of n; every value up to 9 (zero and negatives too) has one.
    static int GetDigit(int64_t n);
};

}  // namespace Brevant::Extensions
