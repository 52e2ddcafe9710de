/*
 * Parses one Set-Cookie value into its name, value and attributes. Parse refuses the whole text
 * for a control character or a malformed pair, but an unknown attribute is merely skipped.
 * Attributes are applied from left to right, so a later valid one replaces an earlier one of the
 * same name. Dates are read token by token, without a fixed format, and become Unix seconds. The
 * helpers work on views into the caller's text; what the result keeps is copied into strings.
 */
#include "engine/web/SetCookie.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view kWhitespace = " \t";

std::string_view trim(std::string_view text) {
    auto begin = text.find_first_not_of(kWhitespace);
    // Blank text has no first character to keep, and substr would throw on npos.
    if (begin == std::string_view::npos) {
        return {};
    }
    auto end = text.find_last_not_of(kWhitespace);
    return text.substr(begin, end - begin + 1);
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isDelimiter(unsigned char c) {
    // The ranges leave out letters, digits and the colon, so "08:49:37" stays one token.
    return c == 0x09 || (c >= 0x20 && c <= 0x2f) || (c >= 0x3b && c <= 0x40) || (c >= 0x5b && c <= 0x60) ||
           (c >= 0x7b && c <= 0x7e);
}

std::vector<std::string_view> dateTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isDelimiter(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && !isDelimiter(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        // Delimiters at the end of the text leave an empty token, which is dropped. "Sun, 06 Nov
        // 1994" gives "Sun", "06", "Nov" and "1994".
        if (i > start) {
            tokens.push_back(text.substr(start, i - start));
        }
    }
    return tokens;
}

// Reads 1..maxDigits leading digits; the token may go on with anything but another digit.
std::optional<int> leadingNumber(std::string_view token, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t digits = 0;
    while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) {
        ++digits;
    }
    // A longer run of digits is refused, not cut short, so "1994" cannot pass as a day of at most
    // two digits.
    if (digits < minDigits || digits > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(token.data(), token.data() + digits, value);
    return value;
}

std::optional<std::array<int, 3>> timeOfDay(std::string_view token) {
    std::array<int, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // "08:49:37" gives 8, 49 and 37. Ranges are not checked here; ParseCookieDate does that.
        auto number = leadingNumber(token, 1, 2);
        if (!number) {
            return std::nullopt;
        }
        parts[i] = *number;
        std::size_t used = token.find_first_not_of("0123456789");
        token = used == std::string_view::npos ? std::string_view{} : token.substr(used);
        // A colon must follow the hour and the minute; after the second, other non-digit text may
        // follow.
        if (i < 2) {
            if (token.empty() || token.front() != ':') {
                return std::nullopt;
            }
            token.remove_prefix(1);
        }
    }
    return parts;
}

std::optional<int> monthOf(std::string_view token) {
    static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    if (token.size() < 3) {
        return std::nullopt;
    }
    // Three letters in any case decide, so "November" also gives 11.
    std::string prefix = lower(token.substr(0, 3));
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (prefix == kMonths[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int year, int month, int day) {
    // Counts years from March, which puts the leap day at the year's end. For 1970-01-01 the year
    // becomes 1969, era 4 and year of era 369; the day of the year is 306 and the day of the era
    // 135080. Then 4 * 146097 + 135080 - 719468 is 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as monthOf returns it, because it indexes the table.
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<std::int64_t> parseMaxAge(std::string_view text) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) {
        return std::nullopt;
    }
    std::string_view digits = text[0] == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    if (text[0] == '-') {
        // The size of a negative number does not matter, since expiryOf treats zero and below as
        // expired.
        return std::int64_t{-1};
    }
    // A delta too large to hold is as good as forever.
    std::int64_t value = 0;
    // The text is known to hold nothing but digits here, so overflow is the one error left.
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return std::numeric_limits<std::int64_t>::max() / 4;
    }
    return value;
}

bool isControl(unsigned char c) {
    // Tab is let through because trim treats it as whitespace.
    return (c < 0x20 && c != '\t') || c == 0x7f;
}

bool isTokenChar(unsigned char c) {
    constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={}";
    return c > 0x20 && c < 0x7f && kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
}

bool isCookieOctet(unsigned char c) {
    // The gaps between the ranges exclude the double quote, comma, semicolon and backslash; space
    // and bytes above 0x7e fall outside too.
    return c == 0x21 || (c >= 0x23 && c <= 0x2b) || (c >= 0x2d && c <= 0x3a) || (c >= 0x3c && c <= 0x5b) ||
           (c >= 0x5d && c <= 0x7e);
}

bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isTokenChar(c); });
}

bool isCookieValue(std::string_view text) {
    // One pair of enclosing quotes is allowed but set aside only for this check; Parse stores the
    // value with them. The size test stops a lone quote from counting as both ends. An empty value
    // passes.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return isCookieOctet(c); });
}

void applyAttribute(SetCookie& cookie, std::string_view attribute) {
    auto equals = attribute.find('=');
    // Without an equals sign substr takes the whole attribute, which is how a bare "Secure" gets
    // its name.
    std::string name = lower(trim(attribute.substr(0, equals)));
    std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : trim(attribute.substr(equals + 1));
    if (name == "expires") {
        // An unreadable date leaves an earlier valid Expires in place.
        if (auto date = ParseCookieDate(value)) {
            cookie.expires = date;
        }
    } else if (name == "max-age") {
        if (auto delta = parseMaxAge(value)) {
            cookie.maxAge = delta;
        }
    } else if (name == "domain") {
        if (!value.empty()) {
            // Drops one leading dot, so ".example.com" becomes "example.com". A lone "." leaves an
            // empty domain, which CookieJar::Store treats like none.
            if (value.front() == '.') {
                value.remove_prefix(1);
            }
            cookie.domain = lower(value);
        }
    } else if (name == "path") {
        if (!value.empty() && value.front() == '/') {
            cookie.path = std::string(value);
        } else {
            // A Path that is empty or does not start with a slash cancels an earlier one, so the
            // jar falls back to the request's default path.
            cookie.path.reset();
        }
    } else if (name == "secure") {
        cookie.secure = true;
    } else if (name == "httponly") {
        cookie.httpOnly = true;
    }
}

}  // namespace

std::optional<std::int64_t> ParseCookieDate(std::string_view text) {
    std::optional<std::array<int, 3>> time;
    std::optional<int> dayOfMonth;
    std::optional<int> month;
    std::optional<int> year;
    for (std::string_view token : dateTokens(text)) {
        // Each token goes to the first unfilled field it fits, and a failed try leaves that field
        // empty for the next token. The time must be tried before the day, because leadingNumber
        // would read "08:49:37" as day 8. In "06 Nov 94" the day is already filled when 94
        // arrives, so it becomes the year.
        if (!time && (time = timeOfDay(token))) {
            continue;
        }
        if (!dayOfMonth && (dayOfMonth = leadingNumber(token, 1, 2))) {
            continue;
        }
        if (!month && (month = monthOf(token))) {
            continue;
        }
        if (!year) {
            year = leadingNumber(token, 2, 4);
        }
    }
    if (!time || !dayOfMonth || !month || !year) {
        return std::nullopt;
    }
    int y = *year;
    // Two-digit years are split at 70: 94 means 1994 and 37 means 2037. A year such as 100 stays
    // as it is and fails the check for 1601 below.
    if (y >= 70 && y <= 99) {
        y += 1900;
    } else if (y >= 0 && y <= 69) {
        y += 2000;
    }
    const auto [hour, minute, second] = *time;
    // The day is checked against its real month, so 29 Feb passes in 2024 and fails in 2023.
    if (y < 1601 || *dayOfMonth < 1 || *dayOfMonth > daysInMonth(y, *month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    const std::int64_t secondsOfDay = hour * 3600 + minute * 60 + second;
    // The day count is 64-bit, so the product does not overflow an int for dates after 2038.
    return daysFromCivil(y, *month, *dayOfMonth) * 86400 + secondsOfDay;
}

std::optional<SetCookie> SetCookie::Parse(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return isControl(c); })) {
        return std::nullopt;
    }
    std::string_view pair = text.substr(0, text.find(';'));
    // The first equals sign splits the pair, so "a=b=c" has the name "a" and the value "b=c".
    auto equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = trim(pair.substr(0, equals));
    const std::string_view value = trim(pair.substr(equals + 1));
    if (!isToken(name) || !isCookieValue(value)) {
        return std::nullopt;
    }
    SetCookie cookie;
    cookie.name = std::string(name);
    cookie.value = std::string(value);
    // The extra 1 skips the semicolon; without one the pair is the whole text and no attributes
    // follow.
    std::string_view rest = pair.size() < text.size() ? text.substr(pair.size() + 1) : std::string_view{};
    while (!rest.empty()) {
        auto semicolon = rest.find(';');
        // An empty piece, as in ";;", has an empty name and changes nothing.
        applyAttribute(cookie, rest.substr(0, semicolon));
        rest = semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
    }
    return cookie;
}

}  // namespace Engine
