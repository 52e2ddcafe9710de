#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// One Set-Cookie value split into its pair and the attributes the jar's storage rules read. Attributes
// follow the lenient algorithm of RFC 6265 section 5.2: unknown attributes are ignored, a malformed
// attribute is dropped on its own and never takes the cookie with it. The pair itself follows the
// strict grammar of section 4.1.1.
struct SetCookie {
    std::string name;
    std::string value;
    std::optional<std::int64_t> expires;  // Unix seconds, from Expires
    std::optional<std::int64_t> maxAge;   // seconds, from Max-Age; wins over Expires
    std::optional<std::string> domain;    // lower case, leading dot removed
    std::optional<std::string> path;      // present only when it begins with "/"
    bool secure = false;
    bool httpOnly = false;

    // Absent when the text carries no name=value pair, the name is empty or no token, the value holds
    // a byte outside the cookie octets (blanks, quotes but a surrounding pair, comma, semicolon,
    // backslash, control bytes), or any part of the text holds a control byte other than a tab. A
    // stored value goes back out verbatim in a Cookie header, so what a header line cannot carry
    // safely is never taken in.
    static std::optional<SetCookie> Parse(std::string_view text);
};

// Reads a cookie date (RFC 6265 section 5.1.1) as Unix seconds; absent when it is not one.
std::optional<std::int64_t> ParseCookieDate(std::string_view text);

}  // namespace Engine
