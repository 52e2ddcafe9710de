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
};

}  // namespace Brevant::Extensions
