/*
 * Fixes the byte layout and the diagnostic texts of the containers that wrap each request and
 * response. A request container copies the player's identity and the action time when it is made,
 * and the payload travels as one entry of the same MessagePack map. The identity and the clocks
 * are static state shared by all tests, so it is set before a container is built and reset around
 * each test. Responses are built by hand as bytes and unpacked, to pin what counts as an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/loop/Time.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/time/ServerTime.h"
#include "network/MsgPackTestBytes.h"
#include "network/clock/ActionTime.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/DorroReqContainer.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroUserInfo.h"
#include "support/ScopedTimeZone.h"

namespace Fixture {

struct PingReq {
    std::int32_t count = 0;
    SOLVANE_RECORD(PingReq, count)
};

// The payload has a text of its own, which the containers put into their diagnostics.
struct PingRes {
    std::string echo;
    std::string ToString() const { return "PingRes(" + echo + ")"; }
    SOLVANE_RECORD(PingRes, echo)
};

}  // namespace Fixture

namespace {

using NetworkTest::Bytes;
using NetworkTest::Hex;
using NetworkTest::PackedBytes;
using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::Http::DorroReqContainer;
using Solvane::Http::DorroResContainer;
using Solvane::Http::DorroResError;
using Solvane::Http::DorroUserInfo;
using Solvane::Http::MsgPackSerializer;
using Solvane::Http::Util::ActionTime;
using Solvane::Http::Util::ServerTime;

class DorroContainerTest : public ::testing::Test {
protected:
    // The server clock's elapsed time runs on the monotonic clock; stopped, exact readings cannot drift
    // under load between setting the clock and reading it.
    void SetUp() override {
        Engine::MonotonicClock::FreezeForTests();
        resetIdentity();
    }
    void TearDown() override { resetIdentity(); }

    // The action token is cleared on its own as well as through Reset, so that no token from
    // another test ends up in a container.
    static void resetIdentity() {
        DorroUserInfo::Reset();
        DorroUserInfo::SetActionToken(std::nullopt);
    }

    // Puts the action clock at a known reading: a server time of 2020-01-01 00:00 UTC, taken as the
    // action finished.
    static void setActionClock() {
        // The order matters: Update takes the action time from the server clock, so the server
        // time must be set first.
        ServerTime::SetNow(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        ActionTime::Update();
    }
};

TEST_F(DorroContainerTest, RequestContainerLayoutBeforeLogin) {
    TestSupport::ScopedTimeZone zone("UTC");
    setActionClock();
    const DorroReqContainer<Fixture::PingReq> container(Fixture::PingReq{3});
    // 0x87 opens a map of seven entries and 0xc0 is nil, so unset fields are still sent under
    // their names. The action time is 0xcf, an unsigned 64-bit number, with its eight bytes
    // highest first: 0x01d5c03669050000 is 132223104000000000.
    const Bytes expected = PackedBytes{0x87}
                               .Text("uuid")({0xc0})
                               .Text("userId")({0x00})
                               .Text("sessionId")({0xc0})
                               .Text("actionToken")({0xc0})
                               .Text("ctag")({0xc0})
                               .Text("actionTime")({0xcf, 0x01, 0xd5, 0xc0, 0x36, 0x69, 0x05, 0x00, 0x00})
                               .Text("payload")({0x81})
                               .Text("count")({0x03});
    const Bytes packed = MsgPackSerializer::Pack(container);
    EXPECT_EQ(packed, expected) << Hex(packed);
    EXPECT_EQ(container.actionTime, 132223104000000000LL) << "2020-01-01 00:00 as a file time";
}

TEST_F(DorroContainerTest, RequestContainerKeepsTheIdentityOfItsMaking) {
    DorroUserInfo::SetUUID("0f8fad5b-d9cb-469f-a165-70867728950e");
    DorroUserInfo::SetUserId(70000);
    DorroUserInfo::SetSessionId("s1");
    DorroUserInfo::SetActionToken("t1");
    setActionClock();
    // Token, ids and time are copied at this point. Later changes to the shared identity or the
    // clock do not reach this container.
    const DorroReqContainer<Fixture::PingReq> container(Fixture::PingReq{1});
    const Bytes first = MsgPackSerializer::Pack(container);

    DorroUserInfo::SetActionToken("t2");
    ServerTime::SetNow(DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    ActionTime::Update();
    EXPECT_EQ(MsgPackSerializer::Pack(container), first) << "a resend carries the first token and time";
    EXPECT_EQ(container.actionToken, "t1");
    EXPECT_EQ(container.userId, 70000u);
    // A container made now takes the new token, so it is the copy that protects the first one and
    // not a stale source.
    EXPECT_EQ(DorroReqContainer<Fixture::PingReq>().actionToken, "t2");

    // 0xda announces a string with a two-byte length, here 0x0024 or 36. The comparison starts one
    // byte in, past the map's header.
    const Bytes uuidEntry = PackedBytes{}.Text("uuid")({0xda, 0x00, 0x24});
    EXPECT_TRUE(std::equal(uuidEntry.begin(), uuidEntry.end(), first.begin() + 1))
        << "a 36-byte uuid under 0xda";
}

TEST_F(DorroContainerTest, ResponseErrorsAbsentNilOrEmptyMeanSuccess) {
    // Three ways to say that nothing went wrong: the key is missing, its value is nil, or it is an
    // array of length zero (0x90). None carries a payload, which must stay unset rather than
    // become a default record.
    const Bytes cases[] = {
        PackedBytes{0x81}.Text("status")({0x00}),
        PackedBytes{0x81}.Text("errors")({0xc0}),
        PackedBytes{0x81}.Text("errors")({0x90}),
    };
    for (const Bytes& bytes : cases) {
        const auto container = MsgPackSerializer::Unpack<DorroResContainer<Fixture::PingRes>>(bytes);
        EXPECT_FALSE(container.HasError()) << Hex(bytes);
        EXPECT_FALSE(container.payload.has_value());
    }
}

TEST_F(DorroContainerTest, ThreeErrorsFirstOneFirstAllInTheDiagnostics) {
    // Builds one error as a map of four entries. The code is written as a single byte, which
    // MessagePack reads as a positive number only up to 127; the codes used here stay below that.
    const auto error = [](const char* domain, int code, const char* field, const char* reason) {
        return PackedBytes{0x84}
            .Text("domain")
            .Text(domain)
            .Text("code")({static_cast<std::uint8_t>(code)})
            .Text("field")
            .Text(field)
            .Text("reason")
            .Text(reason);
    };
    // The errors are an array of three (0x93), and the payload follows them in the same map.
    const Bytes bytes = PackedBytes{0x84}
                            .Text("ctag")
                            .Text("c9")
                            .Text("status")({0x01})
                            .Text("errors")({0x93})
                            .Append(error("user", 101, "", "gone"))
                            .Append(error("user", 102, "name", "too long"))
                            .Append(error("sys", 5, "", "busy"))
                            .Text("payload")({0x81})
                            .Text("echo")
                            .Text("hi");

    const auto container = MsgPackSerializer::Unpack<DorroResContainer<Fixture::PingRes>>(bytes);
    ASSERT_TRUE(container.HasError());
    ASSERT_EQ(container.errors.size(), 3u);
    // The errors keep the order in which they were sent, so the first one can be taken as the main
    // one.
    EXPECT_EQ(container.errors.front().code, 101);
    EXPECT_EQ(container.errors.front().domain, "user");
    ASSERT_TRUE(container.payload.has_value()) << "a payload comes with errors";
    EXPECT_EQ(container.payload->echo, "hi");
    // Payload first, then the tag, then a line for each error. The field follows an @ only where
    // it is not empty, as in the second error.
    EXPECT_EQ(container.ToString(),
              "PingRes(hi)\nctag = \"c9\"\n[error] user(101) gone\n[error] user(102)@name too long\n"
              "[error] sys(5) busy");
    EXPECT_EQ(static_cast<const DorroResContainer<>&>(container).ToString(),
              "PingRes(hi)\nctag = \"c9\"\n[error] user(101) gone\n[error] user(102)@name too long\n"
              "[error] sys(5) busy")
        << "the base reaches the payload's text too";
}

TEST_F(DorroContainerTest, DiagnosticTexts) {
    // Without a payload the tag is written in quotes; the typed container below writes it without
    // them, after the payload's text.
    DorroReqContainer<> request;
    EXPECT_EQ(request.ToString(), "DorroReqContainer={}");
    request.ctag = "t";
    EXPECT_EQ(request.ToString(), "DorroReqContainer={ctag=\"t\"}");

    DorroReqContainer<Fixture::PingRes> typed(Fixture::PingRes{"x"});
    EXPECT_EQ(typed.ToString(), "DorroReqContainer={PingRes(x)}");
    typed.ctag = "t";
    EXPECT_EQ(typed.ToString(), "DorroReqContainer={PingRes(x), ctag=t}");

    // A typed response without a payload prints (null) in its place, whereas the untyped one
    // further down has no such line and starts with the tag.
    DorroResContainer<Solvane::Http::DorroEmptyRes> empty;
    EXPECT_EQ(empty.ToString(), "(null)");
    empty.errors.push_back(DorroResError{"d", -3, "", "r"});
    EXPECT_EQ(empty.ToString(), "(null)\n[error] d(-3) r");
    DorroResContainer<> base;
    base.ctag = "c";
    base.errors.push_back(DorroResError{"d", 1, "f", "r"});
    EXPECT_EQ(base.ToString(), "ctag = \"c\"\n[error] d(1)@f r");
}

TEST_F(DorroContainerTest, UnsetIdentityAndActionTimeAtStart) {
    // The container is made between two clock readings, so its time can be checked as a range
    // without knowing the exact moment.
    const DateTime before = DateTime::UtcNow();
    const DorroReqContainer<> container;
    const DateTime after = DateTime::UtcNow();
    EXPECT_FALSE(container.uuid.has_value());
    EXPECT_EQ(container.userId, 0u);
    EXPECT_FALSE(container.ctag.has_value());
    // Ticks count from the year 1 and file times from 1601, both in steps of 100 nanoseconds; this
    // is the distance between them. For 2020-01-01, 637134336000000000 less this number gives
    // 132223104000000000, the value in the layout test.
    const std::int64_t fileTimeEpoch = 504911232000000000LL;
    EXPECT_GE(container.actionTime, before.Ticks() - fileTimeEpoch) << "the device's UTC time at first use";
    EXPECT_LE(container.actionTime, after.Ticks() - fileTimeEpoch);
}

}  // namespace
