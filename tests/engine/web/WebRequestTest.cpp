/*
 * Runs web requests against a local test server and checks what the caller gets to see: status,
 * headers, body, progress, errors and handler calls. A test scripts answers by path, sends a
 * request and steps the main loop until it is done, because transfers advance with the frames.
 * What the server recorded then shows what was really sent, such as cookies, redirect hops or
 * nothing at all. Time limits are reached by advancing the monotonic clock, not by waiting.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/web/CookieJar.h"
#include "support/ClosedPort.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

namespace {

using Engine::WebReceiveHandler;
using Engine::WebRequest;
using TestSupport::ScriptedAnswer;
using TestSupport::StepFramesUntil;
using TestSupport::TestServer;

// Copies by range, so NUL bytes in a body survive.
std::string text(const WebRequest::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Binary mode keeps the bytes exactly as served, for comparison with what was streamed.
std::string readServedFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test its own server, so scripted answers and the list of received requests start
// empty.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Loop::BindMainThread();
        server_ = std::make_unique<TestServer>();
    }

    void TearDown() override { server_.reset(); }

    // Sends the request and steps frames until it ends, then hands it back for checking. A request
    // that does not finish is recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the caller's checks still run.
    static std::shared_ptr<WebRequest> run(std::shared_ptr<WebRequest> request) {
        request->Send();
        EXPECT_TRUE(StepFramesUntil([&] { return request->IsDone(); })) << request->Url();
        return request;
    }

    std::shared_ptr<WebRequest> get(const std::string& path, WebRequest::Headers headers = {}) {
        return run(WebRequest::Get(server_->Url(path), std::move(headers)));
    }

    std::unique_ptr<TestServer> server_;
};

TEST_F(WebRequestTest, GetAndPostDeliverHeadersAndBodyBothWays) {
    server_->Script(
        "/echo",
        {.status = 200, .headers = {{"X-Reply", "yes"}, {"content-type", "text/plain"}}, .body = "answer"});
    // The explicit length of 4 keeps the NUL and what follows it; without it the payload would be
    // just "a".
    const std::string payload("a\0b\xff", 4);
    auto getRequest = get("/echo?q=1", {{"X-Test", "one"}});
    auto postRequest = run(WebRequest::Post(
        server_->Url("/echo"), WebRequest::Bytes(payload.begin(), payload.end()), {{"X-Test", "two"}}));

    for (const auto& request : {getRequest, postRequest}) {
        // The message dereferences the error only when the check fails, which is exactly when
        // there is one.
        EXPECT_FALSE(request->Error()) << *request->Error();
        EXPECT_FALSE(request->KeepWaiting());
        EXPECT_EQ(request->StatusCode(), 200);
        EXPECT_EQ(text(request->Body()), "answer");
        // The map is looked up by upper-case names, whichever case the server used: content-type
        // was scripted in small letters.
        EXPECT_EQ(request->ResponseHeaders().at("X-REPLY"), "yes");
        EXPECT_EQ(request->ResponseHeaders().at("CONTENT-TYPE"), "text/plain");
        // Not scripted above: it is the length of "answer".
        EXPECT_EQ(request->ResponseHeaders().at("CONTENT-LENGTH"), "6");
        EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
        EXPECT_EQ(request->FinalUrl(), request->Url());
    }
    auto received = server_->Received();
    // The first request had finished before the second was made, so the order of the entries is
    // fixed.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/echo?q=1");
    EXPECT_EQ(received[0].Header("X-Test"), "one");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].path, "/echo");
    EXPECT_EQ(received[1].Header("X-Test"), "two");
    EXPECT_EQ(received[1].body, payload);
}

TEST_F(WebRequestTest, ErrorStatusNamesTheStatusAndKeepsTheAnswer) {
    struct Case {
        int status;
        std::optional<std::string> error;
    };
    // A 201 is no error. For 404 and 503 the error is the number with its reason phrase, and body
    // and headers stay readable, so a caller can still use the details sent along.
    for (const Case& c :
         {Case{201, std::nullopt}, Case{404, "404 Not Found"}, Case{503, "503 Service Unavailable"}}) {
        server_->Script("/status",
                        {.status = c.status, .headers = {{"X-Servertime", "1700000000"}}, .body = "details"});
        auto request = get("/status");
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(text(request->Body()), "details");
        EXPECT_EQ(request->ResponseHeaders().at("X-SERVERTIME"), "1700000000");
    }
    // A path without a script is answered with 404, which the redirect test relies on too.
    EXPECT_EQ(get("/never-scripted")->Error(), "404 Not Found");
}

TEST_F(WebRequestTest, ProgressRisesAsATrickleArrives) {
    const std::string body(64 * 1024, 'x');
    // 64 KiB in pieces of 8 KiB makes eight pieces, with pauses that leave frames in which the
    // body is only partly there.
    server_->Script("/slow", {.body = body, .trickleChunk = 8 * 1024, .trickleSeconds = 0.03});
    auto request = WebRequest::Get(server_->Url("/slow"));
    request->Send();
    std::vector<float> seen;
    ASSERT_TRUE(StepFramesUntil([&] {
        // Progress is sampled before the test for completion, so the last sample belongs to the
        // step in which the request was done and has to be 1.
        seen.push_back(request->Progress());
        return request->IsDone();
    }));
    EXPECT_FALSE(request->Error());
    EXPECT_EQ(request->Body().size(), body.size());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(WebRequestTest, UnknownLengthReportsNoProgressUntilDone) {
    // The stall after 1024 bytes keeps the request unfinished while it is examined.
    server_->Script(
        "/chunked",
        {.body = std::string(32 * 1024, 'c'), .stallAfterBytes = 1024, .stallSeconds = 60, .chunked = true});
    auto request = WebRequest::Get(server_->Url("/chunked"));
    request->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return request->BytesReceived() > 0; }));
    // A chunked answer announces no length, so there is nothing to divide by; progress stays 0
    // although bytes have arrived.
    EXPECT_FLOAT_EQ(request->Progress(), 0.0f);
    EXPECT_EQ(request->ResponseHeaders().count("CONTENT-LENGTH"), 0u);
}

TEST_F(WebRequestTest, StalledAnswerEndsAtTheTimeLimitWhileOthersGoOn) {
    server_->Script("/stall", {.body = std::string(1000, 's'), .stallAfterBytes = 100, .stallSeconds = 60});
    server_->Script("/quick", {.body = "done"});
    auto stalled = WebRequest::Get(server_->Url("/stall"));
    int completions = 0;
    // The limit is measured on the clock that the test advances further down, so no real five
    // seconds pass.
    stalled->SetTimeout(5.0);
    stalled->SetReceiveHandler({.onData = [](auto) { return true; }, .onComplete = [&] { ++completions; }});
    stalled->Send();
    // Waits until the answer has stalled at 100 of 1000 bytes, so that the limit strikes in the
    // middle of a body.
    ASSERT_TRUE(StepFramesUntil([&] { return stalled->BytesReceived() >= 100; }));
    EXPECT_GT(stalled->Progress(), 0.0f);

    auto quick = get("/quick");
    EXPECT_EQ(text(quick->Body()), "done");
    EXPECT_FALSE(stalled->IsDone());

    Engine::MonotonicClock::AdvanceForTests(5.0);
    // Advancing the clock alone ends nothing; the limit takes effect in the next step of the loop.
    Engine::Loop::Step(1.0f / 60.0f);
    EXPECT_TRUE(stalled->IsDone());
    EXPECT_EQ(stalled->Error(), "Request timeout");
    // The completion handler runs for a failed request too, and just once.
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, CookiesOfOneAnswerGoWithLaterRequestsWhereTheyApply) {
    // sid is given the path /, while theme gets the default path /app from the address /app/login.
    // That difference decides which of the later requests carry it.
    server_->Script("/app/login",
                    {.headers = {{"Set-Cookie", "sid=abc; Path=/"}, {"Set-Cookie", "theme=dark"}}});
    auto login = get("/app/login");
    int setCookieLines = 0;
    // The list keeps both Set-Cookie lines; the map has one entry per name and holds the later
    // one.
    for (const auto& header : login->ResponseHeaderList()) {
        setCookieLines += header.name == "Set-Cookie" ? 1 : 0;
    }
    EXPECT_EQ(setCookieLines, 2);
    EXPECT_EQ(login->ResponseHeaders().at("SET-COOKIE"), "theme=dark");

    // Drops the login request from the record, so the indexes below begin with /app/page.
    server_->ClearReceived();
    get("/app/page");
    get("/other");
    // Reaches the same server under another host name, so only the name can keep the cookies back.
    run(WebRequest::Get("https://localhost:" + std::to_string(server_->Port()) + "/app/page"));
    get("/app/page", {{"Cookie", "PHPSESSID=x;"}});
    auto received = server_->Received();
    ASSERT_EQ(received.size(), 4u);
    // theme comes first because its path /app is longer than /, although sid was stored earlier.
    EXPECT_EQ(received[0].Header("Cookie"), "theme=dark; sid=abc");
    EXPECT_EQ(received[1].Header("Cookie"), "sid=abc");
    EXPECT_EQ(received[2].Header("Cookie"), std::nullopt) << "host-only cookies stay with 127.0.0.1";
    EXPECT_EQ(received[3].Header("Cookie"), "PHPSESSID=x;") << "the caller's own header wins";
    EXPECT_EQ(Engine::CookieJar::Shared().CookieHeader(server_->Url("/other")), "sid=abc");
}

// The connection fails before a request is sent: the impostor records nothing, and the caller sees
// status 0 and no body.
TEST_F(WebRequestTest, UntrustedCertificateFails) {
    TestServer impostor({.untrustedCertificate = true});
    impostor.Script("/", {.body = "secret"});
    auto request = run(WebRequest::Get(impostor.Url("/")));
    ASSERT_TRUE(request->Error());
    EXPECT_FALSE(request->Error()->empty());
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_TRUE(request->Body().empty());
    EXPECT_TRUE(impostor.Received().empty());
}

TEST_F(WebRequestTest, UnreachableAddressFailsWithoutBlockingTheFrame) {
    auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/");
    request->Send();
    // Even a connection that is bound to fail is reported by a later step, so callers can rely on
    // Send returning with the request still open.
    EXPECT_FALSE(request->IsDone()) << "Send only queues the transfer";
    ASSERT_TRUE(StepFramesUntil([&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Error());
    EXPECT_FALSE(request->Error()->empty());
    EXPECT_EQ(request->StatusCode(), 0);
}

TEST_F(WebRequestTest, ReceiveHandlerGetsEveryByteAndCanStopTheTransfer) {
    // The extra 17 bytes make the length odd, so the end of the file does not fall on a round
    // buffer boundary.
    const std::size_t size = 3 * 1024 * 1024 + 17;
    std::string file = server_->ServeFile("/files/big.bin", size);
    std::string streamed;
    std::optional<std::uint64_t> announced;
    int completions = 0;
    auto request = WebRequest::Get(server_->Url("/files/big.bin"));
    request->SetReceiveHandler({
        .onData =
            [&](std::span<const std::uint8_t> data) {
                // Returning true asks for more data; false ends the transfer, as the second half
                // of this test does.
                streamed.append(data.begin(), data.end());
                return true;
            },
        .onContentLength = [&](std::uint64_t length) { announced = length; },
        .onComplete = [&] { ++completions; },
    });
    run(request);
    EXPECT_FALSE(request->Error());
    EXPECT_EQ(announced, size);
    EXPECT_EQ(completions, 1);
    // With a receive handler the bytes go to it alone, and the request keeps no copy.
    EXPECT_TRUE(request->Body().empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and not megabytes of data.
    EXPECT_TRUE(streamed == readServedFile(file)) << "streamed " << streamed.size() << " bytes";

    int chunks = 0;
    auto stopped = WebRequest::Get(server_->Url("/files/big.bin"));
    // The first call gives 1 < 2 and goes on, the second 2 < 2 and stops, hence exactly two
    // chunks. The completion counter is shared with the first request and so reaches 2.
    stopped->SetReceiveHandler(
        {.onData = [&](auto) { return ++chunks < 2; }, .onComplete = [&] { ++completions; }});
    run(stopped);
    EXPECT_EQ(stopped->Error(), "Receive handler stopped the transfer");
    EXPECT_EQ(chunks, 2);
    EXPECT_EQ(completions, 2);
}

// The verify handler runs after a complete, successful answer and may turn it into a failure: no
// verdict accepts it, a text becomes the request's error. A 404 has already failed, so the handler
// is not asked.
TEST_F(WebRequestTest, VerificationDecidesTheOutcomeOfACompleteAnswerOnly) {
    server_->ServeFile("/files/chunks.bin", 600 * 1024);
    server_->Script("/missing", {.status = 404, .body = "gone"});
    std::size_t largest = 0;
    int verified = 0;
    auto handler = [&](std::optional<std::string> verdict) {
        return WebReceiveHandler{
            .onData =
                [&](std::span<const std::uint8_t> data) {
                    largest = std::max(largest, data.size());
                    return true;
                },
            .onVerify =
                [&, verdict] {
                    // The verdict is captured by value because it is a parameter of the outer
                    // lambda and is gone by the time this runs; the counters belong to the test
                    // and are captured by reference.
                    ++verified;
                    return verdict;
                },
        };
    };
    auto accepted = WebRequest::Get(server_->Url("/files/chunks.bin"));
    accepted->SetReceiveBufferSize(4096);
    accepted->SetReceiveHandler(handler(std::nullopt));
    run(accepted);
    EXPECT_FALSE(accepted->Error());
    // Has to be checked before the next request, which does not set a buffer size and records into
    // the same variable.
    EXPECT_LE(largest, 4096u);
    EXPECT_EQ(verified, 1);

    auto refused = WebRequest::Get(server_->Url("/files/chunks.bin"));
    refused->SetReceiveHandler(handler("checksum does not match"));
    run(refused);
    EXPECT_EQ(refused->Error(), "checksum does not match");
    EXPECT_EQ(verified, 2);

    auto failed = WebRequest::Get(server_->Url("/missing"));
    failed->SetReceiveHandler(handler(std::nullopt));
    run(failed);
    EXPECT_EQ(failed->Error(), "404 Not Found");
    // Still 2: the 404 did not reach the verify handler.
    EXPECT_EQ(verified, 2);
}

TEST_F(WebRequestTest, FileAddressesReadLocalFiles) {
    TestSupport::TempDir dir;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // request reads them.
    std::ofstream(dir / "data.bin", std::ios::binary) << "local bytes";
    auto found = run(WebRequest::Get("file://" + (dir / "data.bin").string()));
    EXPECT_FALSE(found->Error());
    EXPECT_EQ(text(found->Body()), "local bytes");
    EXPECT_FLOAT_EQ(found->Progress(), 1.0f);

    auto missing = run(WebRequest::Get("file://" + (dir / "missing.bin").string()));
    ASSERT_TRUE(missing->Error());
    EXPECT_FALSE(missing->Error()->empty());
    EXPECT_TRUE(missing->Body().empty());
}

// Follows four kinds of redirect: within the host, to another host name, to a local file and to
// itself. The received requests show what each hop carried, which the final answer alone would not
// reveal.
TEST_F(WebRequestTest, RedirectsCarryCookiesPerHopAndStayOnTheWeb) {
    const std::string elsewhere = "https://localhost:" + std::to_string(server_->Port());
    TestSupport::TempDir dir;
    std::ofstream(dir / "private.txt") << "private";
    server_->Script(
        "/old",
        {.status = 302, .headers = {{"Location", "/new"}, {"Set-Cookie", "hop=1"}}, .body = "redirect body"});
    server_->Script("/new", {.body = "moved here"});
    server_->Script("/cross", {.status = 302, .headers = {{"Location", elsewhere + "/landing"}}});
    server_->Script("/to-file",
                    {.status = 302, .headers = {{"Location", "file://" + (dir / "private.txt").string()}}});

    // The cookie set by the 302 itself already goes with the next hop, seen below as hop=1 on
    // /new.
    auto moved = run(WebRequest::Post(server_->Url("/old"), {'x'}));
    EXPECT_FALSE(moved->Error());
    EXPECT_EQ(text(moved->Body()), "moved here");
    EXPECT_EQ(moved->FinalUrl(), server_->Url("/new"));
    EXPECT_EQ(moved->ResponseHeaders().count("SET-COOKIE"), 0u) << "headers are the last answer's";

    // Headers given by the caller go to the first host only; after the change of host name neither
    // Authorization nor Cookie is sent on. The 404 comes from /landing, which has no script.
    auto crossed = get("/cross", {{"Authorization", "Bearer t"}, {"Cookie", "mine=1"}});
    EXPECT_EQ(crossed->FinalUrl(), elsewhere + "/landing");
    EXPECT_EQ(crossed->Error(), "404 Not Found");

    // The target file exists, so the error comes from the rule against leaving the web and not
    // from a failed read.
    auto refused = get("/to-file");
    EXPECT_EQ(refused->Error(), "Redirect to a forbidden address");
    EXPECT_TRUE(refused->Body().empty());

    // Taken before the loop test, whose repeated hops would otherwise be counted. The five entries
    // are /old, /new, /cross, /landing and /to-file.
    auto received = server_->Received();
    server_->Script("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    EXPECT_EQ(get("/loop")->Error(), "Too many redirects");
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[1].method, "GET") << "a POST answered with 302 goes on as GET";
    EXPECT_EQ(received[1].path, "/new");
    EXPECT_EQ(received[1].Header("Cookie"), "hop=1");
    EXPECT_EQ(received[2].Header("Authorization"), "Bearer t");
    EXPECT_EQ(received[3].path, "/landing");
    EXPECT_EQ(received[3].Header("Authorization"), std::nullopt);
    EXPECT_EQ(received[3].Header("Cookie"), std::nullopt);
}

TEST_F(WebRequestTest, ARedirectNotFollowedIsTheAnswer) {
    server_->Script("/authorize",
                    {.status = 302, .headers = {{"Location", "app-scheme://back?code=1"}}, .body = "see there"});
    auto request = WebRequest::Get(server_->Url("/authorize"));
    // With following turned off, a 302 counts as a normal answer: no error, its own body and
    // headers, and a Location whose scheme the request could not have followed is handed over as
    // text.
    request->SetFollowRedirects(false);
    run(request);
    EXPECT_FALSE(request->Error()) << *request->Error();
    EXPECT_EQ(request->StatusCode(), 302);
    EXPECT_EQ(request->ResponseHeaders().at("LOCATION"), "app-scheme://back?code=1");
    EXPECT_EQ(text(request->Body()), "see there");
    EXPECT_EQ(request->FinalUrl(), server_->Url("/authorize"));
    EXPECT_EQ(server_->Received().size(), 1u);
}

TEST_F(WebRequestTest, HeaderThatCouldSplitTheRequestIsRefused) {
    using namespace std::string_literals;
    server_->Script("/h", {.body = "ok"});
    // Names are checked as well as values, and the Cookie header gets no exception. A lone CR or
    // LF is enough for refusal.
    const std::vector<WebRequest::Headers> unsafe = {
        {{"X-Test", "a\r\nX-Injected: 1"}},
        {{"X-Test", "a\rX-Injected: 1"}},
        {{"X-Test", "a\0b"s}},
        {{"X-Test", "a\x01z"}},
        {{"X-\x7fTest", "a"}},
        {{"Cookie", "sid=a\nX-Injected: 1"}},
    };
    for (const auto& headers : unsafe) {
        auto request = WebRequest::Get(server_->Url("/h"), headers);
        request->Send();
        // No frame is stepped here: a bad header ends the request inside Send, before it is
        // queued, so the server sees nothing.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "Invalid request header") << headers.begin()->second;
    }
    EXPECT_TRUE(server_->Received().empty());
}

TEST_F(WebRequestTest, SetCookieWithAControlByteIsNeverSentBack) {
    server_->Script("/login", {.headers = {{"Set-Cookie", "sid=abc\rX-Injected: 1"},
                                           {"Set-Cookie", "evil=a\x01z"},
                                           {"Set-Cookie", "fine=1"}}});
    server_->Script("/next", {.body = "ok"});
    auto login = get("/login");
    // Bad Set-Cookie lines cost only those cookies; the answer that brought them still succeeds,
    // and fine=1 from the same answer is kept.
    EXPECT_FALSE(login->Error()) << *login->Error();
    server_->ClearReceived();
    auto next = get("/next");
    EXPECT_FALSE(next->Error()) << *next->Error();
    auto received = server_->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Header("Cookie"), "fine=1");
    EXPECT_EQ(received[0].Header("X-Injected"), std::nullopt);
}

// The limit of 64 x 1024 = 65536 bytes is inclusive: exactly that many pass, one more fails. It
// holds with an announced length and also for chunked bodies, where the excess shows only as data
// arrives.
TEST_F(WebRequestTest, BodyOverTheLimitFailsWhileItStreamsIn) {
    constexpr std::size_t kLimit = 64 * 1024;
    const struct Case {
        const char* what;
        std::size_t size;
        bool chunked;
        bool accepted;
    } cases[] = {
        {"announced length over the limit", 4 * 1024 * 1024, false, false},
        {"chunked, no length, over the limit", 4 * 1024 * 1024, true, false},
        {"one byte over", kLimit + 1, true, false},
        {"at the limit", kLimit, true, true},
    };
    for (const Case& c : cases) {
        server_->Script("/big", {.body = std::string(c.size, 'b'), .chunked = c.chunked});
        auto request = WebRequest::Get(server_->Url("/big"));
        request->SetMaxBodyBytes(kLimit);
        run(request);
        if (c.accepted) {
            EXPECT_FALSE(request->Error()) << c.what;
            EXPECT_EQ(request->Body().size(), c.size) << c.what;
        } else {
            EXPECT_EQ(request->Error(), "Answer larger than 65536 bytes") << c.what;
            EXPECT_TRUE(request->Body().empty()) << c.what;
            // The count of received bytes stays within the limit even for a 4 MiB answer, so the
            // excess is not taken in first and rejected later.
            EXPECT_LE(request->BytesReceived(), kLimit) << c.what;
        }
    }

    std::uint64_t handed = 0;
    // /big still serves the last row's 65536 bytes. The limit is set to half of that, yet all of
    // them reach the handler.
    auto streamed = WebRequest::Get(server_->Url("/big"));
    streamed->SetMaxBodyBytes(kLimit / 2);
    streamed->SetReceiveHandler({.onData = [&](auto chunk) {
        handed += chunk.size();
        return true;
    }});
    run(streamed);
    EXPECT_FALSE(streamed->Error()) << "a receive handler bounds its own body";
    EXPECT_EQ(handed, kLimit);
}

TEST_F(WebRequestTest, AbortAndDisposeAreSafeAtAnyPoint) {
    server_->Script("/stall", {.body = std::string(4096, 's'), .stallAfterBytes = 10, .stallSeconds = 60});

    int completions = 0;
    auto aborted = WebRequest::Get(server_->Url("/stall"));
    aborted->SetReceiveHandler({.onData = [](auto) { return true; }, .onComplete = [&] { ++completions; }});
    aborted->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return aborted->BytesReceived() > 0; }));
    aborted->Abort();
    // A second Abort changes nothing: the error stays and the completion handler is not called
    // again.
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_EQ(completions, 1);
    aborted->Dispose();
    aborted->Dispose();

    int chunks = 0;
    auto disposed = WebRequest::Get(server_->Url("/stall"));
    disposed->SetReceiveHandler(
        {.onData = [&](auto) { return ++chunks > 0; }, .onComplete = [&] { ++completions; }});
    disposed->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return chunks > 0; }));
    disposed->Dispose();
    disposed->Dispose();
    // Sending after Dispose does not start the request again; it stays done.
    disposed->Send();
    EXPECT_TRUE(disposed->IsDone());

    auto dropped = WebRequest::Get(server_->Url("/stall"));
    dropped->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return dropped->BytesReceived() > 0; }));
    // Gives up the test's only reference while the transfer is running; the steps at the end run
    // the loop without it.
    dropped.reset();

    auto neverSent = WebRequest::Get(server_->Url("/stall"));
    // Aborting before Send settles the outcome, so the later Send does not start a transfer.
    neverSent->Abort();
    neverSent->Send();
    EXPECT_EQ(neverSent->Error(), "Request aborted");

    const int chunksBefore = chunks;
    // These frames give late callbacks a chance to arrive. The single completion is the one from
    // Abort; Dispose ended its request without calling the handler.
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);
    EXPECT_EQ(chunks, chunksBefore);
    EXPECT_EQ(completions, 1) << "nothing more after Dispose";
}

}  // namespace
