#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Extensions {

class StringExtension {
public:
    // Backslash and "n" as typed in the message catalogs.
    static constexpr std::string_view TextNewLine = "\\n";
    static constexpr std::string_view NewLineCode = "\n";
    static constexpr std::string_view ToSnakeCasePattern = "[a-z][A-Z]";

    // Every typed backslash-n becomes a line feed; the empty text stays empty.
    static std::string ToNewLine(std::string_view text);
    // "ToSnakeCase" gives "to_snake_case": a lower-case letter followed by an upper-case one gets "_"
    // between them (matches do not overlap), then the whole text is lower-cased.
    static std::string ToSnakeCase(std::string_view text);
    // The pieces between the delimiters, empty ones kept: "a,,b" gives "a", "", "b".
    static std::vector<std::string> SplitToList(std::string_view text, char delimiter, int listCapacity);
};

}  // namespace Brevant::Extensions
