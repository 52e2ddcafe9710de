/*
 * Turns received Set-Cookie values into entries and later picks those that fit a request's host,
 * path and scheme. Store does its parsing and checks before taking the mutex; the list itself is
 * read and changed only under it. Both Store and CookieHeader drop expired entries on the way, so
 * no timer is needed.
 */
#include "engine/web/CookieJar.h"

#include <arpa/inet.h>

#include <algorithm>
#include <limits>

#include "engine/core/Session.h"
#include "engine/web/SetCookie.h"
#include "engine/web/UrlParts.h"

namespace Engine {
namespace {

// Only web addresses carry cookies.
std::optional<UrlParts> webParts(const std::string& address) {
    auto parts = UrlParts::Parse(address);
    if (!parts || !parts->IsWeb() || parts->host.empty()) {
        return std::nullopt;
    }
    return parts;
}

bool isIpAddress(const std::string& host) {
    unsigned char buffer[sizeof(in_addr)];
    return (!host.empty() && host.front() == '[') || inet_pton(AF_INET, host.c_str(), buffer) == 1;
}

bool domainMatches(const std::string& host, const std::string& domain) {
    if (host == domain) {
        return true;
    }
    // The character before the ending must be a dot: "a.example.com" belongs to "example.com",
    // "badexample.com" does not.
    return !isIpAddress(host) && host.size() > domain.size() &&
           host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
           host[host.size() - domain.size() - 1] == '.';
}

bool pathMatches(const std::string& requestPath, const std::string& cookiePath) {
    if (requestPath.compare(0, cookiePath.size(), cookiePath) != 0) {
        return false;
    }
    // A prefix counts only at a segment's end: "/docs" covers "/docs" and "/docs/a" but not
    // "/docsets". The cookie path must not be empty here, as back() needs a character; Store's
    // paths start with a slash.
    return requestPath.size() == cookiePath.size() || cookiePath.back() == '/' ||
           requestPath[cookiePath.size()] == '/';
}

std::string defaultPath(const std::string& requestPath) {
    if (requestPath.empty() || requestPath.front() != '/') {
        return "/";
    }
    auto slash = requestPath.rfind('/');
    // The last segment is cut off: "/a/b" gives "/a", while "/a" gives "/" rather than an empty
    // path.
    return slash == 0 ? "/" : requestPath.substr(0, slash);
}

std::int64_t unixSeconds(CookieJar::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::optional<std::int64_t> expiryOf(const SetCookie& cookie, std::int64_t now) {
    // Max-Age wins over Expires when a cookie has both.
    if (cookie.maxAge) {
        if (*cookie.maxAge <= 0) {
            // The smallest value lies at or before whatever time it is compared with, so the entry
            // goes at the next clean-up.
            return std::numeric_limits<std::int64_t>::min();
        }
        // Comparing with the room left above now avoids overflowing the sum; a longer life is
        // capped at the largest value.
        return *cookie.maxAge > std::numeric_limits<std::int64_t>::max() - now
                   ? std::numeric_limits<std::int64_t>::max()
                   : now + *cookie.maxAge;
    }
    return cookie.expires;
}

struct SharedJar {
    static constexpr SessionStage kSessionStage = SessionStage::Web;
    CookieJar jar;
};

}  // namespace

CookieJar& CookieJar::Shared() {
    return Session::Current().Get<SharedJar>().jar;
}

bool CookieJar::Store(const std::string& url, std::string_view setCookie, Clock::time_point now) {
    auto parts = webParts(url);
    auto parsed = SetCookie::Parse(setCookie);
    if (!parts || !parsed) {
        return false;
    }
    Entry entry{parsed->name,
                parsed->value,
                parts->host,
                parsed->path.value_or(defaultPath(parts->path)),
                expiryOf(*parsed, unixSeconds(now)),
                true,
                parsed->secure};
    // Without a Domain the entry stays host-only, with the answering host as its domain.
    if (parsed->domain && !parsed->domain->empty()) {
        if (!domainMatches(parts->host, *parsed->domain)) {
            return false;
        }
        entry.domain = *parsed->domain;
        entry.hostOnly = false;
    }

    std::lock_guard lock(mutex_);
    auto same = std::find_if(cookies_.begin(), cookies_.end(), [&](const Entry& e) {
        return e.name == entry.name && e.domain == entry.domain && e.path == entry.path;
    });
    // A replaced cookie keeps its number and thus its place among paths of equal length; a new one
    // takes the next number.
    entry.created = same != cookies_.end() ? same->created : nextCreated_++;
    if (same != cookies_.end()) {
        *same = std::move(entry);
    } else {
        cookies_.push_back(std::move(entry));
    }
    // This must follow the replacement: an already expired cookie first overwrites its stored
    // namesake and is then removed here, and Store still returns true.
    dropExpiredLocked(unixSeconds(now));
    return true;
}

std::string CookieJar::CookieHeader(const std::string& url, Clock::time_point now) {
    auto parts = webParts(url);
    if (!parts) {
        return {};
    }
    std::lock_guard lock(mutex_);
    dropExpiredLocked(unixSeconds(now));
    // The pointers stay valid because the lock is held to the end and cookies_ does not change
    // after the clean-up above.
    std::vector<const Entry*> matching;
    for (const Entry& e : cookies_) {
        bool hostMatches = e.hostOnly ? parts->host == e.domain : domainMatches(parts->host, e.domain);
        if (hostMatches && pathMatches(parts->path, e.path) && (!e.secure || parts->scheme == "https")) {
            matching.push_back(&e);
        }
    }
    // Longer paths first, then older cookies first.
    std::sort(matching.begin(), matching.end(), [](const Entry* a, const Entry* b) {
        return a->path.size() != b->path.size() ? a->path.size() > b->path.size() : a->created < b->created;
    });
    std::string header;
    for (const Entry* e : matching) {
        header += (header.empty() ? "" : "; ") + e->name + "=" + e->value;
    }
    return header;
}

void CookieJar::Clear() {
    std::lock_guard lock(mutex_);
    cookies_.clear();
}

// The caller must hold mutex_. An entry whose expiry equals now is already expired; one without an
// expiry is kept.
void CookieJar::dropExpiredLocked(std::int64_t now) {
    cookies_.erase(std::remove_if(cookies_.begin(), cookies_.end(),
                                  [now](const Entry& e) { return e.expiresAt && *e.expiresAt <= now; }),
                   cookies_.end());
}

}  // namespace Engine
