/*
 * Builds new strings out of the given text by replacing typed line breaks, converting names to
 * snake case and splitting at a delimiter. The functions are independent of each other and share
 * no state beyond one compiled pattern.
 */
#include "foundation/text/StringExtension.h"

#include <regex>

namespace Brevant::Extensions {
namespace {

// Compiled on the first call and reused, since building a std::regex is costly.
const std::regex& snakeCaseBoundary() {
    static const std::regex pattern{std::string(StringExtension::ToSnakeCasePattern)};
    return pattern;
}

// Changes ASCII letters only, so the bytes of UTF-8 characters pass through whatever the locale.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string StringExtension::ToNewLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t found = text.find(TextNewLine); found != std::string_view::npos;
         found = text.find(TextNewLine, start)) {
        out.append(text.substr(start, found - start));
        out.append(NewLineCode);
        start = found + TextNewLine.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string StringExtension::ToSnakeCase(std::string_view text) {
    // The regex iterator refers into this copy, which must stay unchanged during the loop.
    std::string source(text);
    std::string out;
    out.reserve(source.size() + source.size() / 2);
    auto copied = source.cbegin();
    // "myURLName" matches only at "yU" and becomes "my_urlname"; a run of capitals is not split.
    for (std::sregex_iterator it(source.cbegin(), source.cend(), snakeCaseBoundary()), end; it != end; ++it) {
        auto match = source.cbegin() + it->position();
        out.append(copied, match);
        out += match[0];
        out += '_';
        out += match[1];
        copied = match + 2;
    }
    out.append(copied, source.cend());
    for (char& c : out) {
        c = lowerAscii(c);
    }
    return out;
}

std::vector<std::string> StringExtension::SplitToList(std::string_view text, char delimiter,
                                                      int listCapacity) {
    std::vector<std::string> pieces;
    // Only a hint for the allocation. A negative value must not reach the cast, which would turn
    // it into a huge size.
    if (listCapacity > 0) {
        pieces.reserve(static_cast<size_t>(listCapacity));
    }
    size_t start = 0;
    for (size_t found = text.find(delimiter); found != std::string_view::npos;
         found = text.find(delimiter, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
    // Always adds the rest, so empty text gives one empty piece and "a," gives "a" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace Brevant::Extensions
