#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A cookie jar with the storage and sending rules of RFC 6265: host-only and domain cookies, path
// matching, Secure, expiry by Expires and Max-Age. Cookies live for the session. Web requests use the
// session's shared jar by themselves; the game's own cookie utility reads and fills it through the
// same calls. Expiry dates are absolute, so "now" is the device clock; tests pass their own.
class CookieJar {
public:
    using Clock = std::chrono::system_clock;

    static CookieJar& Shared();

    // Stores one Set-Cookie value received in the answer to url. False when the rules reject it (no
    // pair, a Domain the host does not belong to, not an http or https address). An expired cookie
    // removes the stored one of the same name, domain and path.
    bool Store(const std::string& url, std::string_view setCookie, Clock::time_point now = Clock::now());

    // The value of the "Cookie" header for a request to url ("a=1; b=2"); empty when none applies.
    std::string CookieHeader(const std::string& url, Clock::time_point now = Clock::now());

    void Clear();

private:
    struct Entry {
        std::string name;
        std::string value;
        std::string domain;
        std::string path;
        std::optional<std::int64_t> expiresAt;  // Unix seconds; absent: ends with the session
        bool hostOnly = true;
        bool secure = false;
        std::uint64_t created = 0;  // creation order, kept when a cookie is replaced
    };

    void dropExpiredLocked(std::int64_t now);

    std::mutex mutex_;
    std::vector<Entry> cookies_;
    std::uint64_t nextCreated_ = 1;
};

}  // namespace Engine
