/*
 * Follows single API calls from creation to their end: packing, signing, sending, reading the
 * answer, and cancelling. A call packs its request once and uses the same bytes for each later
 * send. Failures to encode or decode end in a cancel that the caller hears, while a plain server
 * error leaves the call active in the queue. The tests compare three records: what the caller's
 * handlers heard, which events the listener got, and which requests the server received.
 */
#include "network/api/DorroAPI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "network/ApiFixture.h"
#include "network/api/DorroDataAPI.h"
#include "network/http/PostConnection.h"
#include "network/wire/DorroEmptyRes.h"
#include "network/wire/IMsgPackConfig.h"
#include "support/LogCapture.h"

namespace {

using NetworkTests::EchoReq;
using NetworkTests::EchoRes;
using Solvane::Http::DorroDataAPI;
using Solvane::Http::DorroResError;
using Solvane::Http::PostConnection;
using Reason = Solvane::Http::SolvaneHttpException::Reason;

class DorroAPITest : public NetworkTests::ApiFixture {
protected:
    // MoveNext returns false once the call is over. A call waiting in the error queue is still
    // active, so it does not count as settled.
    static bool settled(const DorroDataAPI::Call<EchoReq, EchoRes>& api) { return !api->MoveNext(); }
};

TEST_F(DorroAPITest, TwoCallsInOneFrameMakeTwoTransfersAndACallStartedTwiceMakesOne) {
    answer("/api/echo", {{"payload", {{"text", "back"}}}});
    TestSupport::LogCapture log;
    auto first = post("/api/echo", "one");
    auto second = post("/api/echo", "two");
    // Starting a call that is already in progress sends nothing new. It logs a warning and returns
    // the call itself, so a caller can wait on the result either way.
    EXPECT_EQ(second->Start(), std::static_pointer_cast<Engine::IEnumerator>(second))
        << "the same call comes back";

    ASSERT_TRUE(until([&] { return settled(first) && settled(second); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"success:back", "success:back"}));
    const Json sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    std::vector<std::string> texts = {sent[0]["container"]["payload"]["text"],
                                      sent[1]["container"]["payload"]["text"]};
    std::sort(texts.begin(), texts.end());  // the two transfers run side by side
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"[http] cannot DorroAPI.Start(); previous request is in progress"});
}

// The container is made with the call: a resend carries the identity and action clock of the first
// send, whatever the answers in between changed.
TEST_F(DorroAPITest, EverySendOfACallCarriesTheContainerOfItsFirst) {
    // The first answer asks for another poll and also hands out a new action token. The session
    // takes the token over, but the resend must still carry token-a.
    answer("/api/poll",
           {{"errors", error(20001)}, {"times", 1}, {"action_token", "token-b"}, {"action_finished", true}});
    answer("/api/poll", {{"payload", {{"text", "done"}}}, {"queue", true}});
    auto api = post("/api/poll");
    const auto startedAt = api->RequestStartTime();
    // Moves the clock between the two sends, so that a container built anew for the second would
    // show a different action time.
    Engine::DeviceClock::AdvanceForTests(std::chrono::seconds(2));

    // Every send posts the very bytes the first one packed and encrypted.
    std::set<const void*> bodies;
    ASSERT_TRUE(until([&] {
        // Collects the address of the body at each step. A resend that packed the request again
        // would normally use another buffer and so add a second address.
        if (auto connection = std::dynamic_pointer_cast<PostConnection>(api->CurrentConnection())) {
            bodies.insert(connection->PostData().get());
        }
        return !heard.empty();
    }));
    EXPECT_EQ(bodies.size(), 1u);
    EXPECT_EQ(heard, std::vector<std::string>{"success:done"});
    EXPECT_EQ(Solvane::Http::DorroUserInfo::ActionToken(), "token-b");
    EXPECT_EQ(api->RequestStartTime(), startedAt) << "a restart keeps the first start";
    const Json sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["container"], sent[0]["container"]);
    EXPECT_EQ(sent[1]["container"]["actionToken"], "token-a");
    EXPECT_EQ(sent[1]["container"]["actionTime"], api->RequestContainer().actionTime);
    EXPECT_EQ(sent[1]["signature"], "valid");
}

TEST_F(DorroAPITest, AnAnswerThatCannotBeReadTakesTheErrorPathOnce) {
    answer("/api/echo",
           {{"body_base64", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="}, {"action_token", "token-c"}});
    auto api = post("/api/echo");
    ASSERT_TRUE(until([&] { return settled(api); }));
    // Extra frames after the end, in which an error reported twice would show up.
    Frames(3);

    EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
    // The order matters: the error is reported first and the cancel follows from it. The caller
    // hears only the cancel.
    EXPECT_EQ(listener->Names(), (std::vector<std::string>{"OnNonRecoverableError", "OnCancel"}));
    EXPECT_EQ(listener->events[0].reason, Reason::DecodeError);
    EXPECT_EQ(api->ResponseContainer(), nullptr);
    EXPECT_EQ(finishes, 0) << "the finish handler is for answers that could be read";
    EXPECT_EQ(Solvane::Http::DorroUserInfo::ActionToken(), "token-c")
        << "headers are applied before decoding";
}

// A failed status with a MessagePack body is an answer; without one it is a transfer failure and never
// reaches the decoder.
TEST_F(DorroAPITest, AFailedStatusIsAnAnswerOnlyWhenItCarriesAContainer) {
    answer("/api/packed", {{"http_status", 500}, {"errors", error(10002)}});
    server().Script("/api/plain", {.status = 500, .body = "oops"});
    server().Script("/api/missing", {.status = 404, .body = "no such path"});
    auto packed = post("/api/packed");
    auto plain = post("/api/plain");
    auto missing = post("/api/missing");
    // The plain failure ends up in the queue and does not settle, so waiting for settled(plain)
    // would not end. For that call it is enough that it has stopped sending.
    ASSERT_TRUE(until([&] { return settled(packed) && !plain->IsRequesting() && settled(missing); }));

    EXPECT_EQ(packed->HttpErrorStatusCode(), 500);
    EXPECT_EQ(packed->FirstResError()->code, 10002);
    std::sort(heard.begin(), heard.end());
    // Two entries for three calls. The packed answer reaches the logical handler with its code and
    // the 404 is cancelled, while the queued 500 has told its caller nothing so far.
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "logical:10002"}));
    EXPECT_EQ(finishes, 1);
    // The three answers come in any order; each call's own events keep theirs.
    const auto eventsOf = [&](const auto& api) {
        // Picks out one call's events in the order they were recorded and appends the reason, if
        // there is one, as in "OnNetworkError:ServerError".
        std::vector<std::string> found;
        for (const auto& event : listener->events) {
            if (event.api == api) {
                found.push_back(event.name +
                                (event.reason ? ":" + std::string(*Solvane::EnumName(*event.reason)) : ""));
            }
        }
        return found;
    };
    EXPECT_TRUE(eventsOf(packed).empty());
    EXPECT_EQ(eventsOf(plain), std::vector<std::string>{"OnNetworkError:ServerError"});
    EXPECT_TRUE(queue().Contains(plain));
    EXPECT_TRUE(plain->Active()) << "it waits in the queue";
    EXPECT_EQ(eventsOf(missing), (std::vector<std::string>{"OnNonRecoverableError:ClientError", "OnCancel"}));
}

// Makes packing fail: the key is fetched while the body is being encoded, so the exception
// surfaces there and the call reports EncodeError.
class ThrowingMsgPackConfig : public Solvane::Http::IMsgPackConfig {
public:
    std::string GetCryptKey() const override { throw std::runtime_error("no crypt key in this build"); }
    std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const override { return {}; }
};

// A body that could not be made or signed is not sent at all: the server would read an empty or an
// unsigned request as something else.
TEST_F(DorroAPITest, ACallThatCannotBeEncodedIsNotSent) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const std::vector<Case> cases = {
        {"packing",
         [] {
             Solvane::Common::DefaultContainer::Bind<Solvane::Http::IMsgPackConfig>(
                 std::make_shared<ThrowingMsgPackConfig>());
         }},
        {"signing",
         [this] {
             factory->DefaultSignHandler = [](auto&, auto) {
                 throw std::runtime_error("the signer is away");
             };
         }},
    };
    answer("/api/echo", {{"payload", {{"text", "back"}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the working configuration and handlers back before each break. Otherwise the
        // throwing configuration of the first case would still be bound in the second, which would
        // then fail at packing and not test signing at all.
        TestSupport::BindWireConfig();
        bindHandlers(*factory);
        c.breakIt();
        heard.clear();
        listener->events.clear();
        TestSupport::LogCapture log;

        auto api = post("/api/echo");
        // The failure is told only once the call is stepped. The caller therefore has the returned
        // call in hand, and can still set it up, before any handler runs.
        EXPECT_TRUE(heard.empty() && listener->events.empty()) << "nothing is told before Post returns";
        ASSERT_TRUE(until([&] { return settled(api); }));
        Frames(3);

        EXPECT_EQ(listener->Names(), (std::vector<std::string>{"OnNonRecoverableError", "OnCancel"}));
        EXPECT_EQ(listener->events[0].reason, Reason::EncodeError);
        EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
        EXPECT_FALSE(log.Errors().empty()) << "the failure is logged";
    }
    // Checked after the loop, so it covers both cases: neither the unpacked nor the unsigned body
    // reached the server.
    EXPECT_TRUE(requests().empty());
}

TEST_F(DorroAPITest, AnEmptyRequestSendsOneZeroByteUnsigned) {
    answer("/api/empty", {{"payload", {{"text", "ok"}}}});
    // A signer that throws shows that a request without a payload does not pass through signing.
    // If it were called, the call would end with EncodeError, as in the test above, and the result
    // would stay empty.
    factory->DefaultSignHandler = [](auto&, auto) { throw std::runtime_error("nothing to sign"); };
    std::optional<EchoRes> result;
    auto api = DorroDataAPI::Post<EchoRes>(
        url("/api/empty"), Solvane::Http::PayloadHandlers<EchoRes>{
                               .onSuccess = [&](const std::optional<EchoRes>& res) { result = res; },
                               .onLogicalError = [](const DorroResError&, const std::optional<EchoRes>&) {}});
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    const Json sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["empty"], true);
    // The server sees one request that it recognises as empty and that has no signature header,
    // which is what it expects for a call without a payload.
    EXPECT_EQ(sent[0]["signature"], "missing");
    EXPECT_FALSE(api->RequestPayload().has_value());
}

TEST_F(DorroAPITest, CancelEndsTheCallWhereverItIs) {
    // Not sending: at once.
    answer("/api/echo", {{"payload", {{"text", "late"}}}});
    // Created through the factory and not started, so there is no transfer to stop. MakeActive
    // alone is enough for Cancel to take effect, and its handler runs within the Cancel call.
    auto idle = Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroAPIFactory>()
                    ->Create<EchoReq, EchoRes>(url("/api/echo"), EchoReq{"x"});
    idle->OnCancel = [this](const auto&) { heard.push_back("idle cancelled"); };
    idle->MakeActive();
    idle->Cancel();
    EXPECT_EQ(heard, std::vector<std::string>{"idle cancelled"});
    EXPECT_FALSE(idle->Active());

    // While the answer is being read: that answer is dropped.
    auto reading = post("/api/echo");
    // Cancels from inside the connection's own finish event, when the transfer is complete but the
    // call has not yet passed the answer on. The payload is then dropped: finishes stays 0 and no
    // success is heard.
    reading->CurrentConnection()->OnFinish().AddListener([reading](const auto&) { reading->Cancel(); });
    ASSERT_TRUE(until([&] { return heard.size() == 2; }));
    Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"idle cancelled", "cancel"}));
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(listener->Names(), (std::vector<std::string>{"OnCancel", "OnCancel"}));
}

TEST_F(DorroAPITest, ACallHearsItsCancelOnceUntilItStartsAgain) {
    answer("/api/echo", {{"payload", {{"text", "again"}}}});
    auto call = Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroAPIFactory>()
                    ->Create<EchoReq, EchoRes>(url("/api/echo"), EchoReq{"x"});
    call->OnCancel = [this](const auto&) { heard.push_back("cancelled"); };
    call->MakeActive();
    call->Cancel();
    // Making the call active again does not make it a new one. The second cancel is silent, for
    // the caller as well as for the listener.
    call->MakeActive();
    call->Cancel();
    EXPECT_EQ(heard, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(listener->Names(), std::vector<std::string>{"OnCancel"});

    // Started again, it is a call of its own, and its cancel is heard.
    call->Start();
    // This cancel hits a call that has been started, and the test steps frames until it is heard.
    // The one on an idle call in the test before was heard at once.
    call->Cancel();
    ASSERT_TRUE(until([&] { return heard.size() == 2; }));
    EXPECT_EQ(listener->Names(), (std::vector<std::string>{"OnCancel", "OnCancel"}));
}

}  // namespace
