/*
 * Scans the text once from left to right, copying characters and replacing each pair as it is met.
 */
#include "foundation/StringExtension.h"

namespace Brevant::Extensions {

std::string StringExtension::ToNewLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, TextNewLine.size()) == TextNewLine) {
            out += NewLineCode;
            // Skips the "n"; the loop's own increment skips the backslash.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Brevant::Extensions
