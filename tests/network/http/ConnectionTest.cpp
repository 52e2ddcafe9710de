/*
 * Sends GET and POST connections to a scripted server and checks what arrived there, what the
 * connection reports afterwards and which handlers ran. A test usually scripts a path, creates a
 * connection for it, drives frames until the connection has ended and then compares both sides.
 * Timing matters, because a finished connection gives up its web request and operation on the next
 * frame, so checks on those come straight after the run or inside a handler. The cookie jar,
 * session id, user agent parts and device settings are shared state outside the connections, which
 * is why some tests clear or save them first. The later tests cover helpers that build on a
 * connection: a task over several connections, cookies, sessions, forms and the server clock.
 */
#include <gtest/gtest.h>
#include <strings.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/web/CookieJar.h"
#include "engine/web/WebForm.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/time/ServerTime.h"
#include "network/NetworkFixture.h"
#include "network/api/ServerTimeUpdator.h"
#include "network/http/Connection.h"
#include "network/http/ConnectionTask.h"
#include "network/http/Cookie.h"
#include "network/http/GetConnection.h"
#include "network/http/PHPSession.h"
#include "network/http/PostConnection.h"
#include "network/http/UserAgent.h"
#include "support/ClosedPort.h"
#include "support/LogCapture.h"

namespace {

using Solvane::Http::Connection;
using Solvane::Http::GetConnection;
using Solvane::Http::PostConnection;
using Solvane::Http::SolvaneHttpException;
using TestSupport::ReceivedRequest;

class ConnectionTest : public NetworkTests::NetworkFixture {
protected:
    // Hands back the pointer it was given, so creating and running fit in one expression. The
    // check is an EXPECT because gtest's ASSERT macros need a function that returns void; a
    // connection that does not end is reported and the test goes on.
    template <class C>
    std::shared_ptr<C> run(std::shared_ptr<C> connection) {
        EXPECT_TRUE(runToEnd(connection)) << connection->ToString();
        return connection;
    }

    // Matches by prefix, so "/post" finds both "/post?empty" and "/post?full". A path that begins
    // with another test path would be found too, so scripted paths within a test should not be
    // prefixes of each other. The matches keep the order of the server's list, which lets tests
    // index them by attempt.
    static std::vector<ReceivedRequest> received(const std::string& path) {
        std::vector<ReceivedRequest> found;
        for (auto& request : server().Received()) {
            // With a start position of 0, rfind can match at the beginning and nowhere else, so it
            // serves as a starts-with test.
            if (request.path.rfind(path, 0) == 0) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }

    // Header names are compared without case, so "user-agent" next to "User-Agent" counts as 2. A
    // plain lookup by name would find one of them and hide the duplicate.
    static size_t headerCount(const ReceivedRequest& request, const std::string& name) {
        size_t count = 0;
        for (const auto& [key, value] : request.headers) {
            count += strcasecmp(key.c_str(), name.c_str()) == 0 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ConnectionTest, PostWithoutBodySendsOneZeroByteAndWithBodySendsIt) {
    server().Script("/post", {.body = "ok"});
    run(PostConnection::Create(server().Url("/post?empty")));
    // The zero in the middle shows that the body travels by length and is not cut at the first
    // zero byte.
    run(PostConnection::Create(server().Url("/post?full"), {'a', 0, 'b'}));

    auto requests = received("/post");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // Built from a count and a character, as a string made from the literal "\0" alone would be
    // empty.
    EXPECT_EQ(requests[0].body, std::string(1, '\0'));
    // The length 3 is given because the literal would otherwise end at its embedded zero and
    // compare as "a".
    EXPECT_EQ(requests[1].body, std::string("a\0b", 3));
}

TEST_F(ConnectionTest, CallersUserAgentIsReplacedAndOtherHeadersGoAlong) {
    server().Script("/headers", {.body = "ok"});
    // The first name is in lower case and the second is not, so the replacement has to work
    // whatever case the caller used.
    run(GetConnection::Create(server().Url("/headers?get"),
                              {{"user-agent", "Mine/1.0"}, {"X-Custom", "get"}}));
    run(PostConnection::Create(server().Url("/headers?post"), {'x'},
                               {{"User-Agent", "Mine/2.0"}, {"X-Custom", "post"}}));

    auto requests = received("/headers");
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.Header("User-Agent"), Solvane::Http::UserAgent::GetUserAgent());
        // The right value alone would not prove a replacement, since the caller's header could
        // have gone out beside it.
        EXPECT_EQ(headerCount(request, "User-Agent"), 1u);
    }
    EXPECT_EQ(requests[0].Header("X-Custom"), "get");
    EXPECT_EQ(requests[1].Header("X-Custom"), "post");
}

TEST_F(ConnectionTest, UserAgentNamesClientProductVersionAndDevice) {
    // Settings outlive the test, so both values are kept here and put back at the end. A setting
    // that was missing comes back as an empty string.
    const std::string model = Engine::Settings::GetOr("device.model", "");
    const std::string system = Engine::Settings::GetOr("device.operating_system", "");
    Engine::Settings::Override("device.model", "Pixel 3");
    Engine::Settings::Override("device.operating_system", "Android OS 9");
    // Product name and version are expected to be empty here; their separating spaces stay, which
    // gives three spaces before the bracket.
    EXPECT_EQ(Solvane::Http::UserAgent::GetUserAgent(), "SolvaneHttp   (Pixel 3 Android OS 9)");
    Solvane::Http::UserAgent::SetProductName("Brevant");
    Solvane::Http::UserAgent::SetBundleVersion("1.2.0");
    EXPECT_EQ(Solvane::Http::UserAgent::GetUserAgent(), "SolvaneHttp Brevant 1.2.0 (Pixel 3 Android OS 9)");
    Engine::Settings::Override("device.model", model);
    Engine::Settings::Override("device.operating_system", system);
}

TEST_F(ConnectionTest, StartTwiceQueuesOneOperation) {
    server().Script("/once", {.body = "ok"});
    auto connection = GetConnection::Create(server().Url("/once"));
    connection->Start();
    // Comparing the operation before and after the second Start shows that it was neither replaced
    // nor queued again. The count of one request at the end confirms it from the server's side.
    auto operation = connection->Operation();
    connection->Start();
    EXPECT_EQ(connection->Operation(), operation);
    run(connection);
    EXPECT_TRUE(connection->Succeeded());
    EXPECT_EQ(received("/once").size(), 1u);
}

TEST_F(ConnectionTest, AnswerIsReadableInHandlersAndDisposedOneFrameLaterUnlessDetached) {
    server().Script("/answer", {.headers = {{"X-Reply", "yes"}}, .body = "the body"});
    std::string body;
    auto kept = GetConnection::Create(server().Url("/answer"));
    kept->OnFinish().AddListener([&](const Connection::Request& request) {
        // Copies the bytes out, because the request belongs to the connection and is let go a
        // frame after the finish.
        body.assign(request->Body().begin(), request->Body().end());
    });
    auto detached = GetConnection::Create(server().Url("/answer"));
    std::shared_ptr<Engine::WebRequest> taken;
    // Detaching inside the handler moves ownership to the test while the request is still there,
    // so the later disposal has nothing left to release.
    detached->OnFinish().AddListener([&](const Connection::Request&) { taken = detached->DetachWWW(); });

    // Headers and error text can be asked for before the start and are then empty.
    EXPECT_TRUE(kept->ResponseHeaders().empty());
    EXPECT_EQ(kept->ResponseError(), "");
    run(kept);
    run(detached);
    EXPECT_EQ(body, "the body");
    // Scripted as X-Reply but looked up as X-REPLY: callers need not know the case in which the
    // server wrote a name.
    EXPECT_EQ(kept->ResponseHeaders().at("X-REPLY"), "yes");
    ASSERT_TRUE(taken);
    // The request can be taken once; a second call yields null.
    EXPECT_EQ(detached->DetachWWW(), nullptr);

    Frames(1);
    EXPECT_EQ(kept->Www(), nullptr);
    EXPECT_EQ(kept->Operation(), nullptr);
    // The frame that emptied the other connection left the detached request readable, body
    // included.
    EXPECT_EQ(std::string(taken->Body().begin(), taken->Body().end()), "the body");
}

TEST_F(ConnectionTest, ErrorStatusesMapToTheirReasons) {
    struct Case {
        int status;
        SolvaneHttpException::Reason reason;
        std::string errorText;
    };
    // Statuses in the 400s map to ClientError and those in the 500s to ServerError. The error text
    // is the status followed by its standard phrase, and the scripted body "why" does not appear
    // in it.
    const std::vector<Case> cases = {
        {404, SolvaneHttpException::Reason::ClientError, "404 Not Found"},
        {403, SolvaneHttpException::Reason::ClientError, "403 Forbidden"},
        {503, SolvaneHttpException::Reason::ServerError, "503 Service Unavailable"},
        {500, SolvaneHttpException::Reason::ServerError, "500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        const std::string path = "/status/" + std::to_string(c.status);
        server().Script(path, {.status = c.status, .headers = {{"X-Why", "scripted"}}, .body = "why"});
        auto connection = run(GetConnection::Create(server().Url(path)));
        // An ASSERT, because the following lines dereference the error. It leaves the whole test,
        // so later statuses are not tried after a failure here.
        ASSERT_TRUE(connection->LastError()) << c.status;
        EXPECT_EQ(connection->LastError()->ErrorReason, c.reason) << c.status;
        EXPECT_EQ(connection->LastError()->StatusCode, c.status);
        EXPECT_EQ(connection->ErrorStatusCode(), c.status);
        EXPECT_EQ(connection->ResponseError(), c.errorText);
        // Response headers remain available for an error status, as they do for a success.
        EXPECT_EQ(connection->ResponseHeaders().at("X-WHY"), "scripted");
        // A failure is a state of its own: neither a success nor a cancel.
        EXPECT_FALSE(connection->Succeeded());
        EXPECT_FALSE(connection->Cancelled());
    }
}

TEST_F(ConnectionTest, RefusedConnectionIsANetworkErrorOrOfflineWhenTheNetworkWentAway) {
    // Nobody listens on the port, so the transfer fails before there is an HTTP response. That is
    // why the status code below stays 0.
    const std::string address = "https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/x";
    auto refused = run(GetConnection::Create(address));
    ASSERT_TRUE(refused->LastError());
    EXPECT_EQ(refused->LastError()->ErrorReason, SolvaneHttpException::Reason::NetworkError);
    EXPECT_EQ(refused->ErrorStatusCode(), 0);

    // Started with a network that is gone by the time the failure is seen.
    auto lost = GetConnection::Create(address);
    bool failed = false;
    lost->OnError().AddListener([&](const SolvaneHttpException&) { failed = true; });
    lost->Start();
    // The request has to exist before the network is taken away. Otherwise the test would exercise
    // a start without a network and not a transfer that fails afterwards.
    ASSERT_TRUE(lost->Www());
    Engine::NetworkReachability::Set(Engine::NetworkAccess::None);
    ASSERT_TRUE(until([&] { return failed; }));
    // The address and the refusal are the same as above; the reachability at the time of the
    // failure turns NetworkError into Offline.
    EXPECT_EQ(lost->LastError()->ErrorReason, SolvaneHttpException::Reason::Offline);
    EXPECT_EQ(lost->LastError()->RawErrorMessage, "Network is offline");
}

TEST_F(ConnectionTest, CancelOfANeverStartedConnectionRaisesOnCancelOnce) {
    auto connection = GetConnection::Create(server().Url("/never"));
    int cancels = 0;
    connection->OnCancel().AddListener([&] { ++cancels; });
    connection->Cancel();
    // The extra frames give a second, delayed notification the chance to show up in the count.
    Frames(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(connection->Cancelled());
}

TEST_F(ConnectionTest, CancellingARunningConnectionEndsItAsCancelled) {
    // Ten of the thousand bytes arrive and then nothing for a minute, so the transfer cannot
    // finish by itself while the test runs and its end must come from the cancel.
    server().Script("/stalled", {.body = std::string(1000, 's'), .stallAfterBytes = 10, .stallSeconds = 60});
    auto connection = GetConnection::Create(server().Url("/stalled"));
    int cancels = 0;
    connection->OnCancel().AddListener([&] { ++cancels; });
    connection->Start();
    // Waits until the web request exists, so the cancel meets a running transfer and not one that
    // is still queued.
    ASSERT_TRUE(until([&] { return connection->Www() != nullptr; }));
    connection->Cancel();
    Frames(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(connection->Cancelled());
    EXPECT_EQ(connection->Operation(), nullptr);
}

TEST_F(ConnectionTest, AProgressHandlerMayCancelItsOwnConnectionAndTheCancelLetsGoOfIt) {
    // 4000 bytes in chunks of 500 make eight pieces, 0.02 seconds apart, so progress is reported
    // while there is still something left to cancel.
    server().Script("/trickle", {.body = std::string(4000, 't'), .trickleChunk = 500, .trickleSeconds = 0.02});
    std::weak_ptr<Connection> weak;
    int cancels = 0;
    {
        auto connection = GetConnection::Create(server().Url("/trickle"));
        weak = connection;
        // The handler is stored in the connection, so capturing the shared pointer would make the
        // connection own itself and the weak pointer would never expire. The raw pointer is valid
        // during the call because the connection is the one raising it.
        Connection* raw = connection.get();
        connection->SetEventHandlers(nullptr, nullptr, [&] { ++cancels; },
                                     [raw](const Connection::Request&) { raw->Cancel(); });
        connection->Start();
    }
    // The test's own reference is gone since the end of the block, so the running transfer has to
    // keep the connection alive long enough for the handler to cancel it.
    ASSERT_TRUE(until([&] { return cancels > 0; }));
    EXPECT_EQ(cancels, 1);
    RestartSession();
    EXPECT_TRUE(weak.expired()) << "a cancelled connection and its operation do not hold each other";
}

TEST_F(ConnectionTest, ARoutineWaitsOnAFailedConnectionUntilItIsCancelled) {
    server().Script("/fails", {.status = 500});
    auto connection = GetConnection::Create(server().Url("/fails"));
    bool resumed = false;
    // A routine that waits on a connection goes on when the connection counts as done. A failure
    // does not count, which leaves room for a retry: the waiting code sees a later success instead
    // of the first error.
    Solvane::Common::SolvaneCoroutine::Process(Engine::Enumerator(connection), [&] { resumed = true; });
    run(connection);
    Frames(3);
    EXPECT_FALSE(resumed);
    // Giving up is what releases the waiting routine, so code that abandons a failed connection
    // has to cancel it.
    connection->Cancel();
    Frames(2);
    EXPECT_TRUE(resumed);
}

TEST_F(ConnectionTest, ResetAllowsAnotherStartAndALateCloseDoesNotEndIt) {
    server().Script("/again", {.body = "ok"});
    auto connection = run(GetConnection::Create(server().Url("/again")));
    EXPECT_TRUE(connection->Succeeded());
    // Reset at once, before the close of the next frame, and start again: that close was meant for the
    // first run.
    connection->Reset();
    // Reset clears the outcome at once, without waiting for a frame.
    EXPECT_FALSE(connection->Succeeded());
    run(connection);
    EXPECT_TRUE(connection->Succeeded());
    // One request for each start: the late close did not swallow the second run.
    EXPECT_EQ(received("/again").size(), 2u);
}

TEST_F(ConnectionTest, EveryAttemptOfAPostSendsTheOneBodyItWasMadeWith) {
    server().Script("/body", {.body = "ok"});
    // Shared and const, so several attempts can point at the same bytes without one changing them
    // for the next.
    auto body = std::make_shared<const PostConnection::Bytes>(PostConnection::Bytes{'x', 'y'});
    auto connection = run(PostConnection::Create(server().Url("/body"), body));
    // Compares pointers, not contents, so an equal copy would fail. It is read right after the run
    // because the web request is gone a frame later.
    EXPECT_EQ(connection->Www()->RequestBody(), body);
    connection->Reset();
    run(connection);
    EXPECT_EQ(connection->Www()->RequestBody(), body) << "a retry shares the body instead of copying it";
    auto requests = received("/body");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, "xy");
}

TEST_F(ConnectionTest, AddHeaderAfterStartOnlyWarns) {
    server().Script("/late", {.body = "ok"});
    TestSupport::LogCapture log;
    auto connection = GetConnection::Create(server().Url("/late"));
    // AddHeader returns the connection, which allows Start to be chained to it.
    connection->AddHeader("X-Early", "1").Start();
    connection->AddHeader("X-Late", "1");
    run(connection);
    EXPECT_EQ(log.Count("[http] Connection.AddHeader() should be called before calling Connection.Start()"),
              1u);
    auto requests = received("/late");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("X-Early"), "1");
    // The late header is dropped for this request; the log line is the one sign of it.
    EXPECT_FALSE(requests[0].Header("X-Late"));
}

// A task over two GETs. Init starts both without waiting for either and puts them in the inherited
// list, which the task watches to know when it is done. The list keeps the order of the addresses,
// so index 0 is the first.
class TwoGets : public Solvane::Http::ConnectionTask {
public:
    TwoGets(std::string first, std::string second) : first_(std::move(first)), second_(std::move(second)) {}

protected:
    void Init() override {
        for (const auto& url : {first_, second_}) {
            auto connection = GetConnection::Create(url);
            connection->Start();
            connections.push_back(connection);
        }
    }

private:
    std::string first_;
    std::string second_;
};

TEST_F(ConnectionTest, TaskResumesItsRoutineOnceEveryConnectionIsDone) {
    server().Script("/task/a", {.body = "a"});
    // The delay makes the second answer come clearly after the first, so a task that resumed on
    // the first finished connection would fail the last check.
    server().Script("/task/b", {.body = "b", .delaySeconds = 0.2});
    auto task = std::make_shared<TwoGets>(server().Url("/task/a"), server().Url("/task/b"));
    task->Run();
    bool resumed = false;
    Solvane::Common::SolvaneCoroutine::Process(Engine::Enumerator(task), [&] { resumed = true; });
    // Read before any frame has run, so neither connection can be done yet.
    EXPECT_TRUE(task->IsWorking());
    ASSERT_TRUE(until([&] { return resumed; }));
    EXPECT_TRUE(task->Connections()[0]->Succeeded());
    EXPECT_TRUE(task->Connections()[1]->Succeeded());
}

TEST_F(ConnectionTest, CookieSupportSendsTheJarsCookiesAndKeepsNewOnes) {
    server().Script("/cookie/set", {.headers = {{"Set-Cookie", "flavour=mint; Path=/"}}, .body = "ok"});
    server().Script("/cookie/plain", {.body = "ok"});
    Engine::CookieJar& jar = Engine::CookieJar::Shared();

    // The platform request stores what it is sent by itself; forgetting that first shows that the
    // cookie support keeps it too.
    auto setter = GetConnection::Create(server().Url("/cookie/set"));
    // This listener is added before the cookie support adds its own, so the jar is emptied first
    // and filled again afterwards. Swapping the two lines would leave the jar empty at the check.
    setter->OnFinish().AddListener([&](const Connection::Request&) { jar.Clear(); });
    Solvane::Http::Cookie::AddCookieSupport(*setter);
    run(setter);
    EXPECT_EQ(jar.CookieHeader(server().Url("/")), "flavour=mint");

    jar.Clear();
    // The jar must hold the cookie before support is added, because the Cookie header is filled in
    // by that call. The check on Headers() before the run relies on this.
    jar.Store(server().Url("/"), "kept=1");
    auto plain = GetConnection::Create(server().Url("/cookie/plain"));
    Solvane::Http::Cookie::AddCookieSupport(*plain);
    EXPECT_EQ(plain->Headers().at("Cookie"), "kept=1");
    run(plain);
    // The answer sets no cookie, so the jar keeps what it had.
    EXPECT_EQ(jar.CookieHeader(server().Url("/")), "kept=1");
    EXPECT_EQ(received("/cookie/plain").at(0).Header("Cookie"), "kept=1");
}

TEST_F(ConnectionTest, SessionIdBecomesTheOnlyCookie) {
    auto connection = GetConnection::Create(server().Url("/session"), {{"Cookie", "other=1"}});
    Solvane::Http::PHPSession::AddSessionIdSupport(*connection);
    // Without a session id the support leaves the caller's cookie alone. This needs a state in
    // which no id has been set yet.
    EXPECT_EQ(connection->Headers().at("Cookie"), "other=1");
    Solvane::Http::PHPSession::SetSessionId("abc123");
    Solvane::Http::PHPSession::AddSessionIdSupport(*connection);
    // The header is replaced, not extended: "other=1" is gone.
    EXPECT_EQ(connection->Headers().at("Cookie"), "PHPSESSID=abc123;");
}

TEST_F(ConnectionTest, FormPostSendsEncodedFieldsWithTheirContentType) {
    server().Script("/form", {.body = "ok"});
    Engine::WebForm form;
    form.AddField("name", "mint tea");
    form.AddField("note", "a&b=c");
    run(PostConnection::Create(server().Url("/form"), form));
    auto requests = received("/form");
    ASSERT_EQ(requests.size(), 1u);
    // A space becomes "+", while "&" and "=" inside a value become %26 and %3D, as they would
    // otherwise read as field separators. Fields keep the order in which they were added.
    EXPECT_EQ(requests[0].body, "name=mint+tea&note=a%26b%3Dc");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(ConnectionTest, ServerClockTakesTheConnectionsAnswerHeader) {
    server().Script("/clock",
                    {.headers = {{"X-ServerTime", "Tue, 1 Jan 2019 12:00:00 +09:00"}}, .body = "ok"});
    auto connection = run(GetConnection::Create(server().Url("/clock")));
    // The updater reads the header from a connection that already has its answer, so it comes
    // after the run.
    Solvane::Http::Util::ServerTimeUpdator().Handle(*connection);
    ASSERT_TRUE(Solvane::Http::Util::ServerTime::IsSet());
    const Solvane::DateTime now = Solvane::Http::Util::ServerTime::Now().ToUniversalTime();
    EXPECT_EQ(now.Year(), 2019);
    // 12:00 at +09:00 is 03:00 in universal time, so an ignored offset would show up as 12.
    EXPECT_EQ(now.Hour(), 3);
}

}  // namespace
