#include "network/api/STToken.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Settings.h"
#include "engine/device/DeviceClock.h"
#include "network/api/STTokenConfig.h"

namespace {

using Solvane::Akamai::STToken;

constexpr const char* kIssued = "__token__=st=1700000000~exp=1700000600~acl=/content/*~hmac=0a1b2c3d";

TEST(STTokenTest, AnIssuedTokenParsesToItsFieldsAndWritesBackTheSameText) {
    const STToken token = STToken::Parse(kIssued);
    EXPECT_EQ(token.name, "__token__");
    EXPECT_EQ(token.st, 1700000000);
    EXPECT_EQ(token.exp, 1700000600);
    EXPECT_EQ(token.acl, "/content/*");
    EXPECT_EQ(token.hmac, "0a1b2c3d");
    EXPECT_EQ(token.ToString(), kIssued);
}

TEST(STTokenTest, PiecesThatAreNotOneKeyAndOneValueAreSkipped) {
    struct Case {
        const char* text;
        const char* name;
        std::int64_t st;
        std::int64_t exp;
        const char* acl;
        const char* hmac;
    };
    const Case cases[] = {
        {"no-equals-sign", "", 0, 0, "", ""},
        {"tok=st=5~exp=9~acl=/a~hmac=h~", "tok", 5, 9, "/a", "h"},     // empty piece after a trailing "~"
        {"tok=st=5~exp=9~acl=/a~hmac=h=x", "tok", 5, 9, "/a", ""},     // a second "=" inside the value
        {"tok=st~exp=9", "tok", 0, 9, "", ""},                         // a key without a value
        {"tok=st=soon~exp=9z~acl=/a~hmac=h", "tok", 0, 0, "/a", "h"},  // times that are no numbers
        {"tok=kind=x~hmac=h~st=+7~exp=-1", "tok", 7, -1, "", "h"},     // unknown key, any order, signs
        {"tok=", "tok", 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const STToken token = STToken::Parse(c.text);
        EXPECT_EQ(token.name, c.name);
        EXPECT_EQ(token.st, c.st);
        EXPECT_EQ(token.exp, c.exp);
        EXPECT_EQ(token.acl, c.acl);
        EXPECT_EQ(token.hmac, c.hmac);
    }
}

TEST(STTokenTest, TimesBeyondThirtyTwoBitsKeepTheirValueAndTheirText) {
    // 2100-01-01: a 32-bit field would have read this as a failed parse, that is as expired long ago.
    const STToken token = STToken::Parse("tok=st=4102444800~exp=4102445400~acl=/*~hmac=h");
    EXPECT_EQ(token.st, 4102444800);
    EXPECT_EQ(token.exp, 4102445400);
    EXPECT_EQ(token.ToString(), "tok=st=4102444800~exp=4102445400~acl=/*~hmac=h");
    EXPECT_EQ(STToken::Parse("tok=exp=9223372036854775808").exp, 0);  // past 64 bits it is no number
}

class STTokenClockTest : public ::testing::Test {
protected:
    static void freezeAt(std::chrono::milliseconds sinceEpoch) {
        Engine::DeviceClock::FreezeForTests(Engine::DeviceClock::TimePoint(sinceEpoch));
    }
};

TEST_F(STTokenClockTest, ItExpiresTheSecondItsExpiryTimeIsReachedOnTheDeviceUtcClock) {
    Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(9));  // the zone does not matter
    freezeAt(std::chrono::milliseconds(1700000599'900));
    EXPECT_EQ(STToken::UnixTimeNow(), 1700000599);  // truncated, not rounded
    const STToken token = STToken::Parse(kIssued);
    EXPECT_FALSE(token.IsExpired());
    Engine::DeviceClock::AdvanceForTests(std::chrono::milliseconds(100));
    EXPECT_TRUE(token.IsExpired());
    EXPECT_TRUE(STToken::Parse("garbage").IsExpired());
}

TEST(STTokenConfigTest, TheDefaultAddressIsTheTokenPathOnTheConfiguredPlaceholderHost) {
    EXPECT_EQ(Solvane::Akamai::STTokenConfig().CreateTokenUrl(), "http://localhost/api/akamai/create_token");
    const std::string previous = Engine::Settings::Get("cdn.default_token_host");
    Engine::Settings::Override("cdn.default_token_host", "https://tokens.example/");
    EXPECT_EQ(Solvane::Akamai::STTokenConfig().CreateTokenUrl(),
              "https://tokens.example/api/akamai/create_token");
    Engine::Settings::Override("cdn.default_token_host", previous);
}

}  // namespace
