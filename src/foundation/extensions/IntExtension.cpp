#include "foundation/extensions/IntExtension.h"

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

}  // namespace Brevant::Extensions
