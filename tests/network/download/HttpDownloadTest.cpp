/*
 * Runs HttpDownload jobs against a scripted server and checks what three observers see: the shared
 * job list with its connect count, the handler's record of failures in `heard`, and the callers'
 * record of outcomes in `events`. A test scripts its paths first, then starts jobs, then pumps
 * until an ending arrives. A failure holds back later jobs until Retry resends it or Abandon
 * cancels it, so the order of these steps decides what a test shows. The last test stands apart
 * and covers only the lookup of status names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/DownloadFixture.h"
#include "network/http/HttpStatusName.h"

namespace NetworkTests {
namespace {

using Brevant::Http::HttpDownload;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Status = HttpDownload::Status;

class HttpDownloadTest : public DownloadFixture {};

TEST_F(HttpDownloadTest, AJobWhoseWorldEndsInTheFrameOfItsSuccessLeavesNothingBehind) {
    server().Script("/files/big", {.body = std::string(100000, 'b')});
    // Weak pointers, so the test does not itself keep alive the objects whose release it checks.
    std::weak_ptr<Solvane::Http::Connection> connection;
    std::weak_ptr<Engine::WebRequest> transfer;
    bool succeeded = false;
    std::shared_ptr<HttpDownload> job = HttpDownload::Request(
        server().Url("/files/big"),
        [&](const HttpDownload::WebRequest& request) {
            transfer = request;
            succeeded = true;
        },
        nullptr, nullptr);
    // The connection has to be taken before the job pointer is dropped. The success below must
    // then arrive without the caller holding the job.
    connection = job->Connection();
    job.reset();
    ASSERT_TRUE(until([&] { return succeeded; }));

    // The run ends here: the routines that would close the connection on the next frame go, and so
    // does every queue of the transfers.
    RestartSession();
    EXPECT_TRUE(connection.expired()) << "the connection and its operation hold each other";
    EXPECT_TRUE(transfer.expired()) << "and with them the body";
}

TEST_F(HttpDownloadTest, AJobHandsOverItsAnswerAndLeavesTheList) {
    server().Script("/files/list", {.body = "v0 list"});
    std::shared_ptr<HttpDownload> job = Get("/files/list", "list");
    EXPECT_TRUE(job->IsConnecting());
    EXPECT_EQ(HttpDownload::ConnectCount(), 1);
    ASSERT_TRUE(Ended("list ok: v0 list"));
    EXPECT_EQ(HttpDownload::ConnectCount(), 0);
    EXPECT_THAT(HttpDownload::JobList(), IsEmpty());
    EXPECT_THAT(handler->heard, IsEmpty());
}

TEST_F(HttpDownloadTest, RetryResendsAFailedPostWithItsBodyAndHeaders) {
    // The first request to this path times out and the next one is given the body, so a single
    // Retry is enough to succeed.
    StallOnce("/web/maintenance", "status document");
    std::shared_ptr<HttpDownload> job =
        Post("/web/maintenance", "{\"query\":1}", {{"playerId", "42"}, {"clientVersion", "1.0.0"}}, "status");
    ASSERT_TRUE(TimeOut(job));
    EXPECT_THAT(handler->heard, ElementsAre("network error 0"));

    HttpDownload::Retry();
    // The resend takes the failed job's place in the list instead of adding a second entry.
    ASSERT_EQ(HttpDownload::JobList().size(), 1u);
    EXPECT_EQ(HttpDownload::JobList()[0]->RetryCount(), 1);
    ASSERT_TRUE(Ended("status ok: status document"));

    std::vector<TestSupport::ReceivedRequest> sent = ReceivedAt("/web/maintenance");
    // One request from the attempt that timed out and one from the resend. The loop requires both
    // to carry the same method, body and headers.
    ASSERT_EQ(sent.size(), 2u);
    for (const TestSupport::ReceivedRequest& request : sent) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, "{\"query\":1}");
        EXPECT_EQ(request.Header("playerId"), "42");
        EXPECT_EQ(request.Header("clientVersion"), "1.0.0");
    }
    // The caller hears only the final success. The timeout in between went to the handler.
    EXPECT_THAT(events, ElementsAre("status ok: status document"));
}

TEST_F(HttpDownloadTest, AFailureHoldsNewJobsUntilTheAnswerWhileRunningJobsGoOn) {
    // The delayed answers keep the first and third jobs in flight while the second times out,
    // which the IsConnecting checks below depend on.
    server().Script("/first", {.body = "1", .delaySeconds = 1.0});
    StallOnce("/second", "2");
    server().Script("/third", {.body = "3", .delaySeconds = 1.0});
    server().Script("/fourth", {.body = "4"});
    std::shared_ptr<HttpDownload> first = Get("/first", "first");
    std::shared_ptr<HttpDownload> second = Get("/second", "second");
    std::shared_ptr<HttpDownload> third = Get("/third", "third");
    EXPECT_EQ(HttpDownload::ConnectCount(), 3);
    ASSERT_TRUE(TimeOut(second));
    EXPECT_THAT(handler->heard, ElementsAre("network error 0"));

    std::shared_ptr<HttpDownload> fourth = Get("/fourth", "fourth");
    EXPECT_EQ(fourth->GetStatus(), Status::Wait);
    EXPECT_TRUE(first->IsConnecting());
    EXPECT_TRUE(third->IsConnecting());
    // Three were connecting. The second failed and the fourth is held, which leaves 2.
    EXPECT_EQ(HttpDownload::ConnectCount(), 2) << "a waiting or failed job is not counted";

    // Retry does two things here: it resends the second job and releases the fourth, which had not
    // been sent yet.
    HttpDownload::Retry();
    EXPECT_TRUE(fourth->IsConnecting());
    ASSERT_TRUE(Ended("first ok: 1") && Ended("second ok: 2") && Ended("third ok: 3") &&
                Ended("fourth ok: 4"));
    EXPECT_EQ(ReceivedAt("/second").size(), 2u);
    // A job that was still running when Retry came is not sent again, so its path sees one
    // request.
    EXPECT_EQ(ReceivedAt("/first").size(), 1u);
    EXPECT_EQ(ReceivedAt("/fourth").size(), 1u);
    EXPECT_THAT(HttpDownload::JobList(), IsEmpty());
}

TEST_F(HttpDownloadTest, TwoFailuresOfOneBatchAskOnceAndAreResentInListOrder) {
    StallOnce("/x", "x");
    StallOnce("/y", "y");
    std::shared_ptr<HttpDownload> x = Get("/x", "x");
    std::shared_ptr<HttpDownload> y = Get("/y", "y");
    ASSERT_TRUE(TimeOut({x, y}));
    // Two jobs failed, yet the handler has one entry: the question is asked per batch, not per
    // job.
    EXPECT_THAT(handler->heard, ElementsAre("network error 0"));

    HttpDownload::Retry();
    // The entries are inspected before the jobs are pumped to their end, because finished jobs
    // leave the list.
    const std::vector<std::shared_ptr<HttpDownload>>& resent = HttpDownload::JobList();
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(resent[0]->Connection()->Url(), server().Url("/x"));
    EXPECT_EQ(resent[1]->Connection()->Url(), server().Url("/y"));
    EXPECT_TRUE(resent[0]->IsConnecting() && resent[1]->IsConnecting());
    ASSERT_TRUE(Ended("x ok: x") && Ended("y ok: y"));
    EXPECT_EQ(ReceivedAt("/x").size(), 2u);
    EXPECT_EQ(ReceivedAt("/y").size(), 2u);
}

TEST_F(HttpDownloadTest, NoCancelsTheFailedAndTheWaitingJobsButNotARunningOne) {
    server().Script("/running", {.body = "r", .delaySeconds = 1.0});
    StallOnce("/failing", "f");
    server().Script("/waiting", {.body = "w"});
    std::shared_ptr<HttpDownload> running = Get("/running", "running");
    std::shared_ptr<HttpDownload> failing = Get("/failing", "failing");
    ASSERT_TRUE(TimeOut(failing));
    // Requested after the failure, so this job is held and has sent nothing when Abandon comes.
    std::shared_ptr<HttpDownload> waiting = Get("/waiting", "waiting");

    HttpDownload::Abandon();
    EXPECT_THAT(events, ElementsAre("failing cancel", "waiting cancel"));
    EXPECT_THAT(HttpDownload::JobList(), ElementsAre(running));
    ASSERT_TRUE(Ended("running ok: r"));
    EXPECT_THAT(ReceivedAt("/waiting"), IsEmpty());
}

TEST_F(HttpDownloadTest, AFailureThatRetryingCannotFixIsToldApartAndHoldsTheJobUntilGivenUp) {
    server().Script("/missing", {.status = 404});
    // The returned pointer is dropped at once, yet the job must still deliver its cancel event
    // after Abandon.
    Get("/missing", "missing");
    ASSERT_TRUE(until([&] { return !handler->heard.empty(); }));
    EXPECT_THAT(handler->heard, ElementsAre("non-recoverable NotFound"));
    server().Script("/later", {.body = "l"});
    EXPECT_EQ(Get("/later", "later")->GetStatus(), Status::Wait) << "the failed job holds later ones";

    HttpDownload::Abandon();
    EXPECT_THAT(events, ElementsAre("missing cancel", "later cancel"));
    EXPECT_THAT(HttpDownload::JobList(), IsEmpty());
}

TEST_F(HttpDownloadTest, ACancelledTransferIsToldToTheHandlerNotTheCaller) {
    server().Script("/slow", {.body = "s", .delaySeconds = 5.0});
    std::shared_ptr<HttpDownload> job = Get("/slow", "slow");
    // Waits for the transfer to exist, so that Cancel hits one already under way. The five-second
    // delay keeps the answer from arriving first.
    ASSERT_TRUE(until([&] { return job->Connection()->Www() != nullptr; }));
    job->Connection()->Cancel();
    ASSERT_TRUE(until([&] { return !handler->heard.empty(); }));
    EXPECT_THAT(handler->heard, ElementsAre("cancel"));
    EXPECT_THAT(HttpDownload::JobList(), IsEmpty());
    // Unlike Abandon, which gives the caller a cancel event, cancelling the connection leaves
    // `events` empty.
    EXPECT_THAT(events, IsEmpty());
}

TEST(HttpStatusNameTest, StandardStatusesByNameOthersByNumber) {
    struct Case {
        std::int32_t status;
        const char* name;
    };
    // A status without a name comes back as its decimal text, so 418 gives "418" and 0 gives "0",
    // not an empty string.
    for (const Case& c :
         {Case{404, "NotFound"}, Case{500, "InternalServerError"}, Case{503, "ServiceUnavailable"},
          Case{413, "RequestEntityTooLarge"}, Case{418, "418"}, Case{599, "599"}, Case{0, "0"}}) {
        EXPECT_EQ(Brevant::Http::HttpStatusName(c.status), c.name) << c.status;
    }
}

}  // namespace
}  // namespace NetworkTests
