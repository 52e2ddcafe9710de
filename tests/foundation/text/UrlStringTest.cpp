/*
 * Pins down how UrlString builds addresses: Join glues base, path and query together with single
 * separators, and Create adds escaped key and value pairs on top of that. The last test goes
 * through DorroDataAPI, whose address comes from the configuration bound in the container, so the
 * slash rule is checked where requests get their URLs.
 */
#include "foundation/text/UrlString.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/locator/DefaultContainer.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/DorroDefaultConfig.h"

namespace {

using Solvane::Http::Util::EncodingUtility::UrlString;

TEST(UrlStringTest, JoinPutsExactlyOneSlashBetweenBaseAndPath) {
    struct Case {
        const char* base;
        const char* rel;
        const char* expected;
    } cases[] = {
        {"https://h", "/api/login", "https://h/api/login"},
        {"https://h/", "/api/login", "https://h/api/login"},
        {"https://h//", "/api/login", "https://h/api/login"},
        {"https://h/", "api/login", "https://h/api/login"},
        {"https://h", "api/login", "https://h/api/login"},
        {"https://h", "", "https://h"},
        {"", "/api/login", "/api/login"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlString::Join(c.base, c.rel), c.expected) << c.base << " + " << c.rel;
    }
    EXPECT_THROW(UrlString::Join("", ""), std::invalid_argument);
}

TEST(UrlStringTest, JoinAppendsAQueryWithOneSeparator) {
    struct Case {
        const char* url;
        const char* param;
        const char* expected;
    } cases[] = {
        {"https://h/p", "?a=1", "https://h/p?a=1"},
        {"https://h/p", "a=1", "https://h/p?a=1"},
        {"https://h/p", "&a=1", "https://h/p?a=1"},
        {"https://h/p?", "?a=1", "https://h/p?a=1"},
        {"https://h/p?", "a=1", "https://h/p?a=1"},
        {"https://h/p?x=0", "a=1", "https://h/p?x=0&a=1"},
        {"https://h/p?x=0", "&a=1", "https://h/p?x=0&a=1"},
        {"https://h/p?x=0", "?a=1", "https://h/p?x=0&a=1"},
        {"https://h/p?x=0&", "a=1", "https://h/p?x=0&a=1"},
        {"https://h/p?x=0&", "&a=1", "https://h/p?x=0&a=1"},
        {"https://h/p?x=0&", "?a=1", "https://h/p?x=0&a=1"},
        {"https://h/p", "", "https://h/p"},
    };
    // The empty path keeps a slash from being added, so the query lands directly on the URL. A
    // leading ? or & of the parameter is replaced by what the URL needs: nothing after a trailing
    // ? or &, an & when a query has begun, otherwise a ?. So "?x=0" with "?a=1" becomes
    // "?x=0&a=1".
    for (const Case& c : cases) {
        EXPECT_EQ(UrlString::Join(c.url, "", c.param), c.expected) << c.url << " + " << c.param;
    }
}

TEST(UrlStringTest, CreateEscapesPairsAndSkipsThoseWithoutKey) {
    // A pair without a key vanishes together with its separator, while a key without a value stays
    // as "b=".
    EXPECT_EQ(
        UrlString::Create("https://h/p", {{"a key", "x&y"}, {std::nullopt, "lost"}, {"b", std::nullopt}}),
        "https://h/p?a%20key=x%26y&b=");
    // The dropped pair comes first here, so the ? must go to the first pair that is written, not
    // to the first in the list.
    EXPECT_EQ(UrlString::Create("https://h/p", {{std::nullopt, "lost"}, {"b", "-._~"}}),
              "https://h/p?b=-._~");
    EXPECT_EQ(UrlString::Create("https://h/p?x=0", {{"b", "1"}}), "https://h/p?x=0&b=1");
    EXPECT_EQ(UrlString::Create("https://h/p?", {{"b", "1"}}), "https://h/p?b=1");
    EXPECT_EQ(UrlString::Create("https://h/p", {}), "https://h/p");
    // The value is one character of three UTF-8 bytes, and each byte is escaped on its own.
    EXPECT_EQ(UrlString::Create("https://h/", "/p", {{"k", "\xe3\x81\x82"}}), "https://h/p?k=%E3%81%82");
    EXPECT_THROW(UrlString::Create("", {{"b", "1"}}), std::invalid_argument);
}

TEST(UrlStringTest, ApiAddressesJoinTheConfiguredBase) {
    // A base configured with or without a trailing slash must lead to the same address.
    for (const char* base : {"https://game.example", "https://game.example/"}) {
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<Solvane::Http::DorroDefaultConfig>(base));
        EXPECT_EQ(Solvane::Http::DorroDataAPI::GetURL("/api/login"), "https://game.example/api/login")
            << base;
    }
}

}  // namespace
