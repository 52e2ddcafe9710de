/*
 * Checks the OAuth 1.0a signing from its smallest step to the finished request: percent encoding,
 * the sorted parameter string, nonce, timestamp, address, base string, key, signature and header.
 * One OAuthParameters object carries the request's parameters together with both secrets; the
 * secrets go into the key and are left out of the string that is signed and of the header. Nonce
 * and clock are fixed for the session so that texts can be compared whole, and tests that need
 * other values set their own.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "scenes/social/twitter/TwitterFixture.h"

namespace TwitterTests {
namespace {

class TwitterSigningTest : public TwitterFixture {
protected:
    // The base set-up comes first because it installs the consumer and the server's address that
    // signing needs. The fixed nonce is the lowest value that can be drawn and is written "1E208".
    void SetUpSession() override {
        TwitterFixture::SetUpSession();
        API::SetNonceDraw([] { return 0x1E208u; });
        API::SetClock([] { return 1700000000.0; });
    }

    // The names of an Authorization header's items in the order written.
    static std::vector<std::string> headerNames(const std::string& header) {
        std::vector<std::string> names;
        // The leading comma is part of the pattern, so the realm, which follows "OAuth " and has
        // no comma before it, is not listed.
        const std::regex item(R"(,([a-z_]+)=\"[^\"]*\")");
        for (auto it = std::sregex_iterator(header.begin(), header.end(), item); it != std::sregex_iterator();
             ++it) {
            names.push_back((*it)[1]);
        }
        return names;
    }
};

TEST_F(TwitterSigningTest, PercentEncodingKeepsOnlyTheUnreservedCharacters) {
    // Encoding works on the UTF-8 bytes, so one accented letter gives two escapes, with hex digits
    // in upper case. The characters !*'() are encoded too, though some encoders leave them; a
    // difference in a single one would change the signature.
    const std::pair<std::string, std::string> cases[] = {
        {" ", "%20"},
        {"~", "~"},
        {"*", "%2A"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
        {"!*'()$", "%21%2A%27%28%29%24"},
        {"-._~AZaz09", "-._~AZaz09"},
        {"a+b&c=d/e", "a%2Bb%26c%3Dd%2Fe"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(API::encodeUrl(text), encoded) << text;
    }
}

TEST_F(TwitterSigningTest, TheParameterStringSortsListsEmptyValuesAndLeavesOutTheSecrets) {
    // Set out of order on purpose, so that the result shows the sorting. The secrets and the
    // signature may be present in the object but must not appear, while an empty value keeps its
    // name and equals sign.
    OAuthParameters parameters;
    parameters.Set("status", "a b");
    parameters.Set("oauth_token_secret", "ts");
    parameters.Set("empty", "");
    parameters.Set("oauth_consumer_secret", "cs");
    parameters.Set("oauth_signature", "sig");
    parameters.Set("b", "2");
    EXPECT_EQ(API::encodeUrl(parameters), "b=2&empty=&status=a%20b");
}

TEST_F(TwitterSigningTest, TheNonceIsUpperCaseHexWithoutPaddingAcrossItsWholeRange) {
    // NonceEnd itself is never drawn, so the highest value is NonceEnd - 1. The last row shows
    // that zeros inside the number stay; only leading ones are absent.
    const std::pair<std::uint32_t, std::string> cases[] = {{API::NonceMin, "1E208"},
                                                           {API::NonceEnd - 1, "7FFFFFFE"},
                                                           {0xABCDEFu, "ABCDEF"},
                                                           {0x100000u, "100000"}};
    for (const auto& [drawn, text] : cases) {
        // The value is copied under its own name because a structured binding cannot be captured
        // directly before C++20.
        API::SetNonceDraw([drawn = drawn] { return drawn; });
        EXPECT_EQ(API::generateNonce(), text);
    }
    // Gives the drawing back to the client, so the loop tests its own random numbers and not the
    // last fixed one.
    API::SetNonceDraw(nullptr);
    // Five to eight digits with no leading zero, which fits the lengths of the lowest and the
    // highest nonce.
    const std::regex form("[1-9A-F][0-9A-F]{4,7}");
    for (int i = 0; i < 2000; ++i) {
        const std::string nonce = API::generateNonce();
        ASSERT_TRUE(std::regex_match(nonce, form)) << nonce;
        const auto value = std::stoull(nonce, nullptr, 16);
        // The pattern alone would let through values outside the range, such as 10000 or FFFFFFFF,
        // so the number is checked too.
        ASSERT_GE(value, API::NonceMin);
        ASSERT_LT(value, API::NonceEnd);
    }
}

TEST_F(TwitterSigningTest, TheTimestampRoundsToTheNearestSecondAndHalvesToEven) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // for the first.
    const std::pair<double, std::string> cases[] = {
        {1700000000.4, "1700000000"}, {1700000000.6, "1700000001"}, {2.5, "2"}, {3.5, "4"}, {0.0, "0"}};
    for (const auto& [seconds, text] : cases) {
        API::SetClock([seconds = seconds] { return seconds; });
        EXPECT_EQ(API::generateTimeStamp(), text);
    }
}

TEST_F(TwitterSigningTest, NormalisingDropsTheDefaultPortTheQueryAndTheFragment) {
    // Scheme and host are compared in lower case, while the path keeps its own.
    EXPECT_EQ(API::normalizeUrl("https://API.Example.com:443/1.1/x.json?a=1#f"),
              "https://api.example.com/1.1/x.json");
    EXPECT_EQ(API::normalizeUrl("http://h.example:80/p"), "http://h.example/p");
    EXPECT_EQ(API::normalizeUrl("https://h.example:8443/p?q"), "https://h.example:8443/p");
    // A port is dropped only if it is the default of its own scheme, so 443 stays on an http
    // address.
    EXPECT_EQ(API::normalizeUrl("http://h.example:443/p"), "http://h.example:443/p");
}

TEST_F(TwitterSigningTest, TheSignatureIsBase64OfHmacSha1OverTheBaseString) {
    // A request signed with known secrets, whose signature any OAuth 1.0a implementation agrees on.
    OAuthParameters parameters;
    parameters.Set("include_entities", "true");
    parameters.Set("oauth_consumer_key", "xvz1evFS4wEEPTGEFPHBog");
    parameters.Set("oauth_nonce", "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg");
    parameters.Set("oauth_signature_method", "HMAC-SHA1");
    parameters.Set("oauth_timestamp", "1318622958");
    parameters.Set("oauth_token", "379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd");
    parameters.Set("oauth_version", "1.0");
    parameters.Set("status", "Hello Ladies + Gentlemen, a signed OAuth request!");
    // The secrets travel as parameters like the rest but only form the key; in the base string
    // they would change the signature.
    parameters.Set("oauth_consumer_secret", "kAzPIfP79Ty20p7aeg5IA8N2EOpkZ0VliBBeS8T7aCc");
    parameters.Set("oauth_token_secret", "LsukesMgRwP8rfpOu3erTl4C94tRXMEQjU6YOh0gV");
    // The 20 bytes of an HMAC-SHA1 give 28 Base64 characters, the last of them padding.
    EXPECT_EQ(API::generateSignature("POST", "https://api.twitter.com/1.1/statuses/update.json", parameters),
              "hCtSmYh+iHYCEqBWrE7C7hYmtUk=");
}

TEST_F(TwitterSigningTest, TheTokenRequestsSignWithAnEmptySecondKeyHalfAndApiCallsWithBothSecrets) {
    OAuthParameters requestToken;
    API::addDefaultOAuthParams(requestToken);
    requestToken.Set("oauth_callback", "tumbleon://");
    const std::string consumer = API::encodeUrl(Engine::Settings::Get("twitter.api_secret"));
    // The ampersand stays even with no token secret; a key without it would give another
    // signature.
    EXPECT_EQ(API::signingKey(requestToken), consumer + "&");

    OAuthParameters accessToken;
    API::addDefaultOAuthParams(accessToken);
    // A token is set but no token secret, so the second half of the key is still empty.
    accessToken.Set("oauth_token", "rt");
    accessToken.Set("oauth_verifier", "vf");
    EXPECT_EQ(API::signingKey(accessToken), consumer + "&");

    OAuthParameters call;
    API::addDefaultOAuthParams(call);
    call.Set("oauth_token", "t");
    call.Set("oauth_token_secret", "s e/cret");
    // Each half is encoded before the two are joined, so an ampersand inside a secret could not be
    // taken for the separator.
    EXPECT_EQ(API::signingKey(call), consumer + "&s%20e%2Fcret");
}

TEST_F(TwitterSigningTest, HeadersHoldTheirItemsSortedWithTheSignatureLastAndNoSecretOrCallback) {
    // Of characters no header item can hold: the signature, over an address with the stand-in's own port,
    // is another text each run, in which a short secret such as "s1" turns up by chance.
    constexpr const char* TokenSecret = "token-secret!of-t1";
    // These requests are only built and never sent; their headers are read as they stand.
    const std::string requestToken = API::wwwRequestToken()->RequestHeaders().at("Authorization");
    const std::string accessToken = API::wwwAccessToken("rt1", "vf1")->RequestHeaders().at("Authorization");
    OAuthParameters own;
    own.Set("status", "hi");
    const std::string call =
        API::getHeaderWithAccessToken("POST", API::PostTweetURL(), own, {"t1", TokenSecret, "1", "n"});

    using Names = std::vector<std::string>;
    // No oauth_callback here: it is signed and goes in the body. In the same way the status of the
    // API call is absent from its header.
    EXPECT_EQ(headerNames(requestToken), (Names{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                                "oauth_timestamp", "oauth_version", "oauth_signature"}));
    EXPECT_EQ(headerNames(accessToken),
              (Names{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                     "oauth_token", "oauth_verifier", "oauth_version", "oauth_signature"}));
    EXPECT_EQ(headerNames(call),
              (Names{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                     "oauth_token", "oauth_version", "oauth_signature"}));
    for (const std::string& header : {requestToken, accessToken, call}) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix without scanning the rest.
        EXPECT_EQ(header.rfind("OAuth realm=\"Twitter API\",oauth_consumer_key=\"TestConsumerKey0123456789\","
                               "oauth_nonce=\"1E208\",oauth_signature_method=\"HMAC-SHA1\","
                               "oauth_timestamp=\"1700000000\",",
                               0),
                  0u)
            << header;
        // The realm contains a space of its own, so the search starts after it; sizeof counts the
        // closing zero, hence the minus one. The items are joined by commas alone.
        EXPECT_EQ(header.substr(sizeof("OAuth realm=\"Twitter API\"") - 1).find(' '), std::string::npos)
            << header;
        EXPECT_EQ(header.find(Engine::Settings::Get("twitter.api_secret")), std::string::npos);
        EXPECT_EQ(header.find(TokenSecret), std::string::npos);
    }
    EXPECT_NE(accessToken.find(",oauth_token=\"rt1\",oauth_verifier=\"vf1\","), std::string::npos);
    // The access-token request's body is one zero byte and the request-token's the callback alone.
    EXPECT_EQ(*API::wwwAccessToken("rt1", "vf1")->RequestBody(), (Engine::WebRequest::Bytes{0}));
    // Held in a variable so that the body referred to below lives as long as it is read.
    const auto request = API::wwwRequestToken();
    const auto& body = *request->RequestBody();
    EXPECT_EQ(std::string(body.begin(), body.end()), "oauth_callback=tumbleon%3A%2F%2F");
}

TEST_F(TwitterSigningTest, AGetCarriesItsParametersInTheQueryAndSignsThemAmongTheOAuthOnes) {
    OAuthParameters own;
    own.Set("user_id", "12");
    own.Set("count", "200");
    own.Set("skip_status", "true");
    const std::string url = "https://api.twitter.example/1.1/followers/list.json";
    // The query follows the order of setting, user_id first, whereas the signed string below
    // begins with count.
    EXPECT_EQ(API::buildUrl(url, own), url + "?user_id=12&count=200&skip_status=true");

    // A copy, so that the OAuth parameters and the secret added to it do not end up in the address
    // built from own.
    OAuthParameters parameters = own;
    API::addDefaultOAuthParams(parameters);
    parameters.Set("oauth_token", "t1");
    parameters.Set("oauth_token_secret", "s1");
    // The query is cut from the address and its parameters are signed once, through the parameter
    // list. That list is encoded again as a whole, so "=" appears as %3D and "&" as %26, and the
    // token secret is absent.
    EXPECT_EQ(API::signatureBaseString("GET", API::buildUrl(url, own), parameters),
              "GET&https%3A%2F%2Fapi.twitter.example%2F1.1%2Ffollowers%2Flist.json&"
              "count%3D200%26oauth_consumer_key%3DTestConsumerKey0123456789%26oauth_nonce%3D1E208%26"
              "oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1700000000%26oauth_token%3Dt1%26"
              "oauth_version%3D1.0%26skip_status%3Dtrue%26user_id%3D12");
}

}  // namespace
}  // namespace TwitterTests
