#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Extensions {

class IntExtension {
public:
    // "+#,0;-#,0;0": "+1,234", "-1,234", and "0" without a sign.
    static std::string ToSignedString(int32_t n);
    // "#,0": "1,234,567".
    static std::string ToCammaSeparated(int32_t n);
    // Decimal digits of n; every value up to 9 (zero and negatives too) has one.
    static int GetDigit(int32_t n);
    // value / ratio with `digits` (0 to 9) decimals, cut toward zero, in whole numbers so that no
    // rounding of a binary fraction shows: (1500, 1000, 3) is "1.500", (33333, 1000, 2) "33.33",
    // (-1, 1000, 2) "0.00". A ratio of 0 or below gives "0".
    static std::string ToFixedCutDown(int32_t value, int32_t ratio, int digits);
};

}  // namespace Brevant::Extensions
