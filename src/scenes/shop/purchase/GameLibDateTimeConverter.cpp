/*
 * Turns a date with one- or two-digit months and days into the padded form yyyy-mm-dd. The parser
 * walks the text with one shared position, and the strict method gives none for anything that is
 * not a whole, real date. The lenient one then returns the input unchanged.
 */
#include "scenes/shop/purchase/GameLibDateTimeConverter.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace Solvane::Purchase {

namespace {

// The digits of text from at, at least min and at most max of them, as a number; at moves past them.
std::optional<int> number(std::string_view text, std::size_t& at, std::size_t min, std::size_t max) {
    int value = 0;
    std::size_t count = 0;
    while (at < text.size() && count < max && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    // The position has already moved past the digits read, so callers give up on failure instead
    // of trying again.
    if (count < min) {
        return std::nullopt;
    }
    return value;
}

bool separator(std::string_view text, std::size_t& at, char expected) {
    if (at < text.size() && text[at] == expected) {
        ++at;
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> GameLibDateTimeConverter::TryConvertDateTimeYmd(const std::string& text) {
    std::size_t at = 0;
    const std::optional<int> year = number(text, at, 4, 4);
    if (!year || at >= text.size() || (text[at] != '/' && text[at] != '-')) {
        return std::nullopt;
    }
    // The first mark is kept so that the second must match it: 2024/1/5 passes, 2024/1-5 does not.
    const char mark = text[at++];
    const std::optional<int> month = number(text, at, 1, 2);
    if (!month || !separator(text, at, mark)) {
        return std::nullopt;
    }
    const std::optional<int> day = number(text, at, 1, 2);
    // Text after the day, such as a time, is refused.
    if (!day || at != text.size()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Catches what digit counts cannot, such as month 13 or 2023-02-29.
    if (!date.ok()) {
        return std::nullopt;
    }
    // Ten characters and the terminator; 2024/2/9 becomes 2024-02-09.
    char ymd[11];
    std::snprintf(ymd, sizeof ymd, "%04d-%02d-%02d", *year, *month, *day);
    return std::string(ymd);
}

std::string GameLibDateTimeConverter::ConvertDateTimeYmd(const std::string& text) {
    return TryConvertDateTimeYmd(text).value_or(text);
}

}  // namespace Solvane::Purchase
