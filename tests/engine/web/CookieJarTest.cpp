/*
 * Checks which cookies a jar accepts, which it sends back to an address and in what order, and
 * when they expire. Most checks run through tables: Set-Cookie values go into a new jar with
 * Store, and CookieHeader then shows what a request would carry. The current time is an argument
 * to both calls, so expiry is tested by passing later times instead of waiting. The last two tests
 * go past the jar and check the date parser and the Set-Cookie parser on their own.
 */
#include "engine/web/CookieJar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/web/SetCookie.h"

namespace {

using Engine::CookieJar;

// A fixed moment keeps the dated rows stable: an Expires in 2015 is past and one ten minutes into
// 2024 is still to come.
const CookieJar::Clock::time_point kNow{std::chrono::seconds(1704067200)};  // 2024-01-01 00:00:00 UTC

// One row of the rule table. The stored pairs are applied in order, which matters for replacement,
// removal and age; an empty expected header means that no cookie may be sent.
struct JarCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> stored;  // answer's address, Set-Cookie value
    const char* requestUrl;
    const char* expectedHeader;
};

TEST(CookieJarTest, SendsOnlyWhereTheRulesAllow) {
    // A cookie without a usable Path gets the folder of the answer's address: /app/page gives
    // /app, which covers /app/x/y but neither /apple nor the root. In the ordering row b=2 leads
    // because /x is longer than /, and a=1 precedes c=3 because it was stored first. Replacing a=1
    // by a=3 keeps its age, so it still comes before b=2.
    const std::vector<JarCase> cases = {
        {"host-only to its host", {{"https://example.com/", "a=1"}}, "https://example.com/", "a=1"},
        {"host-only not to a subdomain", {{"https://example.com/", "a=1"}}, "https://www.example.com/", ""},
        {"host names compare without case", {{"https://Example.COM/", "a=1"}}, "https://example.com/", "a=1"},
        {"domain cookie to a subdomain",
         {{"https://www.example.com/", "a=1; Domain=.Example.com"}},
         "https://api.example.com/x",
         "a=1"},
        {"domain cookie not to a look-alike",
         {{"https://example.com/", "a=1; Domain=example.com"}},
         "https://badexample.com/",
         ""},
        {"foreign domain is refused",
         {{"https://example.com/", "a=1; Domain=other.com"}},
         "https://other.com/",
         ""},
        {"an address is no domain suffix", {{"http://10.0.0.1/", "a=1; Domain=0.1"}}, "http://10.0.0.1/", ""},
        {"ports do not separate cookies",
         {{"https://example.com:1/", "a=1"}},
         "https://example.com:2/",
         "a=1"},
        {"default path covers its folder",
         {{"https://h.test/app/page", "a=1"}},
         "https://h.test/app/x/y",
         "a=1"},
        {"default path stops at a sibling", {{"https://h.test/app/page", "a=1"}}, "https://h.test/apple", ""},
        {"default path is not the root", {{"https://h.test/app/page", "a=1"}}, "https://h.test/", ""},
        {"path with slash needs the slash",
         {{"https://h.test/", "a=1; Path=/docs/"}},
         "https://h.test/docs",
         ""},
        {"a bad path falls back to the default",
         {{"https://h.test/app/page", "a=1; Path=docs"}},
         "https://h.test/app/x",
         "a=1"},
        {"secure not over http", {{"https://h.test/", "a=1; Secure"}}, "http://h.test/", ""},
        {"secure over https", {{"https://h.test/", "a=1; Secure"}}, "https://h.test/", "a=1"},
        {"longer paths first, then older",
         {{"https://h.test/", "a=1; Path=/"},
          {"https://h.test/", "b=2; Path=/x"},
          {"https://h.test/", "c=3"}},
         "https://h.test/x/y",
         "b=2; a=1; c=3"},
        {"a new value keeps its place",
         {{"https://h.test/", "a=1"}, {"https://h.test/", "b=2"}, {"https://h.test/", "a=3"}},
         "https://h.test/",
         "a=3; b=2"},
        {"Max-Age=0 removes",
         {{"https://h.test/", "a=1"}, {"https://h.test/", "a=; Max-Age=0"}},
         "https://h.test/",
         ""},
        {"a past Expires removes",
         {{"https://h.test/", "a=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT"}},
         "https://h.test/",
         ""},
        {"Max-Age wins over Expires",
         {{"https://h.test/", "a=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT; Max-Age=60"}},
         "https://h.test/",
         "a=1"},
        {"no pair, no cookie",
         {{"https://h.test/", "novalue"}, {"https://h.test/", "=x"}},
         "https://h.test/",
         ""},
        {"only web addresses", {{"file:///tmp/x", "a=1"}}, "file:///tmp/x", ""},
    };
    for (const JarCase& c : cases) {
        // Each row needs its own jar, or cookies kept from earlier rows would show up in the
        // header.
        CookieJar jar;
        for (const auto& [url, setCookie] : c.stored) {
            // The result is left unchecked because some rows store cookies that are refused; the
            // header comparison below covers both outcomes.
            jar.Store(url, setCookie, kNow);
        }
        EXPECT_EQ(jar.CookieHeader(c.requestUrl, kNow), c.expectedHeader) << c.what;
    }
}

// Store returns false for a foreign domain, for a value without a pair and for an address it
// cannot read. The accepted cookie before Clear makes sure there is something to remove.
TEST(CookieJarTest, RefusalsAreReportedAndClearEmptiesTheJar) {
    CookieJar jar;
    EXPECT_FALSE(jar.Store("https://example.com/", "a=1; Domain=other.com", kNow));
    EXPECT_FALSE(jar.Store("https://example.com/", "novalue", kNow));
    EXPECT_FALSE(jar.Store("not an address", "a=1", kNow));
    EXPECT_TRUE(jar.Store("https://example.com/", "a=1", kNow));
    jar.Clear();
    EXPECT_EQ(jar.CookieHeader("https://example.com/", kNow), "");
}

// A stored pair is later written into a Cookie request line, so a CR or LF inside it could begin
// another header. The whole cookie is refused rather than cleaned up, even when the bad byte sits
// in an attribute.
TEST(CookieJarTest, PairsAHeaderLineCannotCarryAreNeverStored) {
    using namespace std::string_literals;
    // The values are std::string and not plain pointers because one holds a NUL: the s suffix
    // keeps the bytes after it, where a char pointer would end the text at "sid=ab".
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"bare CR in the value", "sid=abc\rX-Injected: 1"},
        {"bare LF in the value", "sid=abc\nX-Injected: 1"},
        {"NUL in the value", "sid=ab\0c"s},
        {"other control byte in the value", "sid=a\x01z"},
        {"DEL in the value", "sid=a\x7f"},
        {"control byte in the name", "s\x1bid=1"},
        {"control byte in an attribute", "sid=1; Path=/\r"},
        {"blank inside the value", "sid=a b"},
        {"comma in the value", "sid=a,b"},
        {"backslash in the value", "sid=a\\b"},
        {"a lone quote", "sid=\"ab"},
        {"separator in the name", "s(id)=1"},
        {"blank inside the name", "s id=1"},
    };
    for (const auto& [what, setCookie] : refused) {
        CookieJar jar;
        EXPECT_FALSE(jar.Store("https://h.test/", setCookie, kNow)) << what;
        // The empty header shows that a refused cookie left nothing behind, not even a shortened
        // value.
        EXPECT_EQ(jar.CookieHeader("https://h.test/", kNow), "") << what;
    }
    // The other side of the rule: surrounding quotes stay part of the value, only the first =
    // separates name from value, tabs around the value are trimmed, and an empty value is still a
    // cookie.
    const std::vector<std::pair<std::string, const char*>> kept = {
        {"sid=\"quoted\"", "sid=\"quoted\""},
        {"sid=a=b/c:d!#$%&'()*+-.<>?@[]^_`{|}~", "sid=a=b/c:d!#$%&'()*+-.<>?@[]^_`{|}~"},
        {"sid=\t1\t;\tPath=/", "sid=1"},
        {"sid=", "sid="},
    };
    for (const auto& [setCookie, header] : kept) {
        CookieJar jar;
        EXPECT_TRUE(jar.Store("https://h.test/", setCookie, kNow)) << setCookie;
        EXPECT_EQ(jar.CookieHeader("https://h.test/", kNow), header) << setCookie;
    }
}

// A cookie is gone at the very second its lifetime ends: Max-Age=60 is sent at 59 seconds and no
// longer at 60, and the dated one drops out at exactly ten minutes. The cookie with neither
// attribute remains.
TEST(CookieJarTest, CookiesExpireWithTime) {
    CookieJar jar;
    jar.Store("https://h.test/", "short=1; Max-Age=60", kNow);
    jar.Store("https://h.test/", "dated=2; Expires=Mon, 01 Jan 2024 00:10:00 GMT", kNow);
    jar.Store("https://h.test/", "session=3", kNow);
    EXPECT_EQ(jar.CookieHeader("https://h.test/", kNow + std::chrono::seconds(59)),
              "short=1; dated=2; session=3");
    EXPECT_EQ(jar.CookieHeader("https://h.test/", kNow + std::chrono::seconds(60)), "dated=2; session=3");
    EXPECT_EQ(jar.CookieHeader("https://h.test/", kNow + std::chrono::minutes(10)), "session=3");
}

// Results are seconds since 1970 in UTC. The 1994 rows name the same moment in two forms, one with
// a two-digit year. Zero is a valid result and differs from no result, which is what an impossible
// day, hour 24, the year 1600 or a missing time of day gives.
TEST(CookieJarTest, ReadsTheDateFormsServersSend) {
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases = {
        {"Wed, 21 Oct 2015 07:28:00 GMT", 1445412480},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Thu, 01-Jan-1970 00:00:00 GMT", 0},
        {"Sat, 29 Feb 2020 23:59:59 GMT", 1583020799},
        {"Sat, 30 Feb 2020 10:00:00 GMT", std::nullopt},
        {"Wed, 21 Oct 2015 24:00:00 GMT", std::nullopt},
        {"Wed, 21 Oct 1600 07:28:00 GMT", std::nullopt},
        {"Wed, 21 Oct 2015", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Engine::ParseCookieDate(text), expected) << text;
    }
}

// Blanks around name and value are dropped, and the value keeps its own =. Attribute names match
// in either case, and the domain loses its leading dot and its capitals. An unreadable Max-Age
// leaves that field unset without rejecting the cookie.
TEST(CookieJarTest, SetCookieKeepsThePairAndReadsItsAttributes) {
    auto cookie =
        Engine::SetCookie::Parse(" sid = a=b ; Path=/x; DOMAIN=.Example.com; secure; HttpOnly; Max-Age=oops");
    // The checks below dereference the result, so the test has to stop here if parsing failed.
    ASSERT_TRUE(cookie);
    EXPECT_EQ(cookie->name, "sid");
    EXPECT_EQ(cookie->value, "a=b");
    EXPECT_EQ(cookie->path, "/x");
    EXPECT_EQ(cookie->domain, "example.com");
    EXPECT_TRUE(cookie->secure);
    EXPECT_TRUE(cookie->httpOnly);
    EXPECT_FALSE(cookie->maxAge);
}

}  // namespace
