#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/web/WebRequest.h"
#include "foundation/records/EnumNames.h"
#include "foundation/records/Record.h"
#include "foundation/records/RecordInterface.h"
#include "foundation/time/ServerTime.h"
#include "network/HeaderCall.h"
#include "network/account/LoginReq.h"
#include "network/account/LoginRes.h"
#include "network/api/APISigning.h"
#include "network/api/DorroMsgPackCodec.h"
#include "network/api/ServerTimeUpdator.h"
#include "network/clock/ActionTime.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"
#include "support/FrameStepping.h"
#include "support/ScopedTimeZone.h"
#include "support/TestServer.h"
#include "support/WireConfig.h"

namespace RoundTrip {

enum class Mood : std::int32_t { Calm = 0, Cheerful = 3, Grumpy = 9 };

struct IBadge {
    virtual ~IBadge() = default;
};

struct StarBadge : IBadge {
    std::int32_t stars = 0;
    SOLVANE_RECORD(StarBadge, stars)
};

struct RibbonBadge : IBadge {
    std::string colour;
    float width = 0;
    SOLVANE_RECORD(RibbonBadge, colour, width)
};

struct ProfileReq {
    std::string text;
    Solvane::DateTime when;
    Mood mood = Mood::Calm;
    std::shared_ptr<IBadge> badge;
    std::vector<std::int32_t> values;
    std::optional<std::string> note;

    void SetSecret(std::int32_t value) { secret = value; }

    SOLVANE_RECORD(ProfileReq, text, when, mood, badge, values, note, secret)

private:
    std::int32_t secret = 0;
};

struct ProfileRes {
    std::string text;
    Solvane::DateTime when;
    Mood mood = Mood::Calm;
    std::shared_ptr<IBadge> badge;
    std::int32_t missing = 42;  // the server leaves it out; the reader must not apply this initialiser
    SOLVANE_RECORD(ProfileRes, text, when, mood, badge, missing)
};

}  // namespace RoundTrip

SOLVANE_ENUM_NAMES(RoundTrip::Mood, Calm, Cheerful, Grumpy);
SOLVANE_RECORD_INTERFACE(RoundTrip::IBadge, (RoundTrip::StarBadge, "RoundTrip.StarBadge"),
                         (RoundTrip::RibbonBadge, "RoundTrip.RibbonBadge"));

namespace {

using nlohmann::json;
using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::Http::DorroMsgPackCodec;
using Solvane::Http::DorroReqContainer;
using Solvane::Http::DorroUserInfo;
using TestSupport::TestServer;

const std::string kForty = "forty bytes of text, no more and no less";  // 40 bytes

// The part of a call that this test needs: its request headers and the answer's.
class Call : public NetworkTests::HeaderCall {
public:
    Call() { request = {{"Content-Type", "application/x-msgpack"}}; }
};

class ServerRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Loop::BindMainThread();
        TestSupport::BindWireConfig();
        QuentaGameLib::Payment::initialize("round-trip-app", "unused", {});
        DorroUserInfo::Reset();
        DorroUserInfo::SetUUID(QuentaGameLib::Payment::getUUID());
        DorroUserInfo::SetUserId(1234567);
        DorroUserInfo::SetSessionId("session-1");
        DorroUserInfo::SetActionToken("token-1");
        server = std::make_unique<TestServer>();
    }
    void TearDown() override { server.reset(); }

    // Posts the body with the call's headers, the body being one zero byte when there is none, and
    // takes in the answer's action headers as a call does before decoding.
    std::shared_ptr<Engine::WebRequest> post(const std::string& path, Call& call,
                                             const std::optional<std::vector<std::uint8_t>>& body) {
        auto request = Engine::WebRequest::Post(server->Url(path),
                                                body.value_or(std::vector<std::uint8_t>{0}), call.request);
        request->Send();
        EXPECT_TRUE(TestSupport::StepFramesUntil([&] { return request->IsDone(); }));
        call.response = request->ResponseHeaders();
        if (call.response.count("X-ACTION-FINISHED")) {
            Solvane::Http::Util::ActionTime::Update();
        }
        if (auto token = call.response.find("X-ACTION-TOKEN"); token != call.response.end()) {
            DorroUserInfo::SetActionToken(token->second);
        }
        return request;
    }

    json onlyRequest() {
        const json requests = server->Command({{"cmd", "api_requests"}})["requests"];
        EXPECT_EQ(requests.size(), 1u);
        return requests.at(0);
    }

    std::unique_ptr<TestServer> server;
};

TEST_F(ServerRoundTripTest, EachSideReadsWhatTheOtherPacked) {
    TestSupport::ScopedTimeZone zone("UTC");
    RoundTrip::ProfileReq payload;
    payload.text = kForty;
    payload.when = DateTime(2019, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    payload.mood = RoundTrip::Mood::Grumpy;
    auto star = std::make_shared<RoundTrip::StarBadge>();
    star->stars = 5;
    payload.badge = star;
    payload.values = {1, -1, 300, 70000};
    payload.SetSecret(7);
    const DorroReqContainer<RoundTrip::ProfileReq> container(payload);
    Call call;
    const auto body = DorroMsgPackCodec::EncodeRequest(container, call, &Solvane::GameLib::APISigning::Sign);
    ASSERT_TRUE(body.has_value());

    server->Command({{"cmd", "api_answer"},
                     {"path", "/api/test/profile"},
                     {"payload",
                      {{"text", kForty},
                       {"extra", {{"nested", {1, 2, {{"deep", nullptr}}}}}},
                       {"when", 30},
                       {"mood", "Cheerful"},
                       {"badge", {"RoundTrip.RibbonBadge", {{"colour", "red"}, {"width", 1.5}}}}}},
                     {"errors",
                      {{{"domain", "user"}, {"code", 2101}, {"field", ""}, {"reason", "first"}},
                       {{"domain", "user"}, {"code", 2102}, {"field", "text"}, {"reason", "second"}},
                       {{"domain", "system"}, {"code", -5}, {"field", ""}, {"reason", "third"}}}},
                     {"action_token", "token-2"},
                     {"action_finished", true},
                     {"server_time", "Tue, 1 Jan 2019 12:00:00 +09:00"},
                     {"versions", {{"CLIENT", "1.2.0.0"}, {"MASTER", "3.0.0.0"}}}});
    auto answer = post("/api/test/profile", call, body);
    ASSERT_FALSE(answer->Error().has_value()) << *answer->Error();

    // What the server read.
    const json received = onlyRequest();
    EXPECT_EQ(received["signature"], "valid");
    EXPECT_EQ(received["canonical"], true) << "compact integers and legacy text headers only";
    const json& sent = received["container"];
    EXPECT_EQ(sent["uuid"], *DorroUserInfo::UUID());
    EXPECT_EQ(sent["userId"], 1234567);
    EXPECT_EQ(sent["sessionId"], "session-1");
    EXPECT_EQ(sent["actionToken"], "token-1");
    EXPECT_EQ(sent["ctag"], nullptr);
    EXPECT_EQ(sent["actionTime"], container.actionTime);
    const json expectedPayload = {{"text", kForty},
                                  {"when", 1546344000},
                                  {"mood", 9},
                                  {"badge", {"RoundTrip.StarBadge", {{"stars", 5}}}},
                                  {"values", {1, -1, 300, 70000}},
                                  {"note", nullptr},
                                  {"secret", 7}};
    EXPECT_EQ(sent["payload"], expectedPayload);
    EXPECT_EQ(received["keys"],
              json({"uuid", "userId", "sessionId", "actionToken", "ctag", "actionTime", "payload"}));
    EXPECT_EQ(received["payload_keys"], json({"text", "when", "mood", "badge", "values", "note", "secret"}));

    // What the client read.
    EXPECT_EQ(DorroUserInfo::ActionToken(), "token-2");
    Solvane::Http::Util::ServerTimeUpdator().Handle(call);
    EXPECT_LT(Solvane::Http::Util::ServerTime::Now() - DateTime(2019, 1, 1, 3, 0, 0),
              Solvane::TimeSpan(0, 0, 1));
    EXPECT_EQ(call.response.at("X-CLIENT-VERSION"), "1.2.0.0");
    EXPECT_EQ(call.response.at("CONTENT-TYPE"), "application/x-msgpack");

    const auto decoded =
        DorroMsgPackCodec::DecodeResponse<RoundTrip::ProfileRes>(answer->Url(), answer->Body());
    ASSERT_TRUE(decoded.container.has_value()) << decoded.failure->ToString();
    const auto& res = *decoded.container;
    ASSERT_TRUE(res.payload.has_value());
    EXPECT_EQ(res.payload->text, kForty);
    EXPECT_EQ(res.payload->when, DateTime(1970, 1, 1, 0, 0, 30));
    EXPECT_EQ(res.payload->mood, RoundTrip::Mood::Cheerful);
    EXPECT_EQ(res.payload->missing, 0);
    auto* ribbon = dynamic_cast<RoundTrip::RibbonBadge*>(res.payload->badge.get());
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->colour, "red");
    EXPECT_FLOAT_EQ(ribbon->width, 1.5f);
    ASSERT_TRUE(res.HasError());
    EXPECT_EQ(res.errors.front().code, 2101);
    EXPECT_NE(res.ToString().find(
                  "[error] user(2101) first\n[error] user(2102)@text second\n[error] system(-5) third"),
              std::string::npos)
        << res.ToString();
}

TEST_F(ServerRoundTripTest, AnEmptyRequestSendsNoContainerAndNoSignature) {
    ASSERT_TRUE(DorroUserInfo::HasUUID()) << "a call with a body would be signed now";
    Call call;
    const auto body = DorroMsgPackCodec::EncodeRequest(DorroReqContainer<Solvane::Http::DorroEmptyReq>(),
                                                       call, &Solvane::GameLib::APISigning::Sign);
    EXPECT_FALSE(body.has_value());
    EXPECT_EQ(call.request.count("X-post-signature"), 0u);
    server->Command({{"cmd", "api_answer"}, {"path", "/api/test/empty"}, {"payload", {{"text", "ok"}}}});
    auto answer = post("/api/test/empty", call, body);
    ASSERT_FALSE(answer->Error().has_value()) << *answer->Error();

    const json received = onlyRequest();
    EXPECT_EQ(received["empty"], true);
    EXPECT_EQ(received["signature"], "missing");
    const auto decoded =
        DorroMsgPackCodec::DecodeResponse<RoundTrip::ProfileRes>(answer->Url(), answer->Body());
    ASSERT_TRUE(decoded.container.has_value());
    EXPECT_FALSE(decoded.container->HasError()) << "errors sent as nil";
    EXPECT_EQ(decoded.container->payload->text, "ok");
}

TEST_F(ServerRoundTripTest, AnAnswerTheClientCannotReadIsADecodeError) {
    server->Command({{"cmd", "api_answer"},
                     {"path", "/api/test/profile"},
                     {"payload", {{"mood", 3}}}});  // an enumeration as a number
    Call call;
    auto answer = post(
        "/api/test/profile", call,
        DorroMsgPackCodec::EncodeRequest(DorroReqContainer<RoundTrip::ProfileReq>(RoundTrip::ProfileReq{})));
    const auto decoded =
        DorroMsgPackCodec::DecodeResponse<RoundTrip::ProfileRes>(answer->Url(), answer->Body());
    ASSERT_TRUE(decoded.failure.has_value());
    EXPECT_EQ(decoded.failure->ErrorReason, Solvane::Http::SolvaneHttpException::Reason::DecodeError);
    EXPECT_EQ(decoded.failure->Url, server->Url("/api/test/profile"));
}

TEST_F(ServerRoundTripTest, TheLoginOpensASessionOnlyForASignedDeviceAccount) {
    Solvane::GameLib::Login::LoginReq req;
    req.xuid = 4711;
    Call signedCall;
    const auto signedBody =
        DorroMsgPackCodec::EncodeRequest(DorroReqContainer<Solvane::GameLib::Login::LoginReq>(req),
                                         signedCall, &Solvane::GameLib::APISigning::Sign);
    ASSERT_EQ(signedCall.request.count("X-post-signature"), 1u);
    auto answer = post("/api/login", signedCall, signedBody);
    ASSERT_FALSE(answer->Error().has_value()) << *answer->Error();
    const auto opened =
        DorroMsgPackCodec::DecodeResponse<Solvane::GameLib::Login::LoginRes>(answer->Url(), answer->Body());
    ASSERT_TRUE(opened.container.has_value()) << opened.failure->ToString();
    EXPECT_FALSE(opened.container->HasError());
    ASSERT_TRUE(opened.container->payload.has_value());
    const Solvane::GameLib::Login::LoginRes& res = *opened.container->payload;
    EXPECT_EQ(res.sessionId.value_or("").size(), 32u);
    EXPECT_GT(res.userId, 0u);
    EXPECT_EQ(res.status, Solvane::Http::EUserStatus::NewUserStatus);
    EXPECT_EQ(res.banType, Solvane::Http::BanType::None);
    const json accounts = server->Command({{"cmd", "login_accounts"}})["accounts"];
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["uuid"], *DorroUserInfo::UUID());
    EXPECT_EQ(accounts[0]["xuid"], 4711);

    // Without a device account the client signs nothing, and the server opens nothing.
    DorroUserInfo::SetUUID(std::nullopt);
    Call unsignedCall;
    const auto unsignedBody =
        DorroMsgPackCodec::EncodeRequest(DorroReqContainer<Solvane::GameLib::Login::LoginReq>(req),
                                         unsignedCall, &Solvane::GameLib::APISigning::Sign);
    answer = post("/api/login", unsignedCall, unsignedBody);
    const auto refused =
        DorroMsgPackCodec::DecodeResponse<Solvane::GameLib::Login::LoginRes>(answer->Url(), answer->Body());
    ASSERT_TRUE(refused.container.has_value());
    ASSERT_TRUE(refused.container->HasError());
    EXPECT_EQ(refused.container->errors.front().code, 10);
    EXPECT_FALSE(refused.container->payload.has_value());
}

}  // namespace
