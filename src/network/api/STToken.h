#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Solvane::Akamai {

// A content-network access token: a named token of the fields st, exp, acl and hmac, which the game
// server issues and every content address carries in its query. The times are Unix seconds; they are
// kept in 64 bits so that tokens running past 2038 still compare right, while the text keeps the
// plain decimal numbers.
class STToken {
public:
    static constexpr char separator = '~';

    // Never fails: a text without "=" gives an empty token, a piece that is not exactly one key and one
    // value is skipped, a time that does not read as a number is 0.
    static STToken Parse(std::string_view text);
    // Whole seconds since 1970 on the device's UTC clock.
    static std::int64_t UnixTimeNow();

    // The issued text form: name=st=..~exp=..~acl=..~hmac=.., all four fields in this order.
    std::string ToString() const;
    // By the device's clock; an empty token (exp 0) counts as expired.
    bool IsExpired() const;

    std::string name;
    std::int64_t st = 0;
    std::int64_t exp = 0;
    std::string acl;
    std::string hmac;
};

}  // namespace Solvane::Akamai
