#pragma once

#include <string>
#include <string_view>

namespace Brevant::Extensions {

class StringExtension {
public:
    // The two characters backslash and "n", as translators type a line break in the catalogs.
    static constexpr std::string_view TextNewLine = "\\n";
    static constexpr char NewLineCode = '\n';

    // The text with every backslash-n pair turned into a line feed; the empty text for an empty one.
    static std::string ToNewLine(std::string_view text);
};

}  // namespace Brevant::Extensions
