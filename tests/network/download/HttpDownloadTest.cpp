#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "network/DownloadFixture.h"
#include "network/http/HttpStatusName.h"
#include "network/wire/DorroUserInfo.h"

namespace NetworkTests {
namespace {

using Brevant::Http::HttpDownload;
using Engine::MonotonicClock;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Status = HttpDownload::Status;

constexpr const char* RetryQuestion = "通信に失敗しました(0)。再試行しますか？";

class HttpDownloadTest : public DownloadFixture {
protected:
    // A job whose callbacks write "<name> ok: <body>", "<name> cancel" into `events`.
    std::shared_ptr<HttpDownload> Get(const std::string& path, const std::string& name) {
        return HttpDownload::Request(server().Url(path), success(name), nullptr, cancel(name));
    }
    std::shared_ptr<HttpDownload> Post(const std::string& path, const std::string& body,
                                       HttpDownload::HeaderTable headers, const std::string& name) {
        return HttpDownload::Request(server().Url(path), HttpDownload::Bytes(body.begin(), body.end()),
                                     std::move(headers), success(name), nullptr, cancel(name));
    }

    // Lets the jobs' transfers time out once the server holds their requests: their time limit is cut
    // to a second and the clock passes it.
    bool TimeOut(const std::vector<std::shared_ptr<HttpDownload>>& jobs) {
        auto arrived = [&] {
            std::vector<TestSupport::ReceivedRequest> received = server().Received();
            return std::all_of(jobs.begin(), jobs.end(), [&](const auto& job) {
                return std::any_of(received.begin(), received.end(), [&](const auto& request) {
                    return server().Url(request.path) == job->Connection()->Url();
                });
            });
        };
        if (!until(arrived)) {
            return false;
        }
        for (const auto& job : jobs) {
            job->Connection()->SetTimeout(1.0f);
        }
        MonotonicClock::AdvanceForTests(2.0);
        return until([&] {
            return std::all_of(jobs.begin(), jobs.end(), [](const auto& job) { return job->isError(); });
        });
    }
    bool TimeOut(const std::shared_ptr<HttpDownload>& job) { return TimeOut(std::vector{job}); }

    bool Ended(const std::string& event) {
        return until([&] { return std::find(events.begin(), events.end(), event) != events.end(); });
    }

    HttpDownload::RequestCallback success(const std::string& name) {
        return [this, name](const HttpDownload::WebRequest& request) {
            const auto& body = request->Body();
            events.push_back(name + " ok: " + std::string(body.begin(), body.end()));
        };
    }
    HttpDownload::CancelCallback cancel(const std::string& name) {
        return [this, name] { events.push_back(name + " cancel"); };
    }

    std::vector<std::string> events;
};

TEST_F(HttpDownloadTest, AJobWhoseWorldEndsInTheFrameOfItsSuccessLeavesNothingBehind) {
    server().Script("/files/big", {.body = std::string(100000, 'b')});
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
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_THAT(indicator, IsEmpty());
}

TEST_F(HttpDownloadTest, RetryResendsAFailedPostWithItsBodyAndHeaders) {
    StallOnce("/web/maintenance", "status document");
    std::shared_ptr<HttpDownload> job =
        Post("/web/maintenance", "{\"query\":1}", {{"playerId", "42"}, {"clientVersion", "1.0.0"}}, "status");
    ASSERT_TRUE(TimeOut(job));
    EXPECT_THAT(DialogTexts(), ElementsAre(RetryQuestion));
    EXPECT_EQ(Dialogs()[0]->ButtonYesText(), "はい");
    EXPECT_EQ(Dialogs()[0]->ButtonNoText(), "いいえ");
    EXPECT_THAT(indicator, ElementsAre(false));

    Dialogs()[0]->ButtonYes().Press();
    EXPECT_THAT(indicator, ElementsAre(false, true));
    ASSERT_EQ(HttpDownload::JobList().size(), 1u);
    EXPECT_EQ(HttpDownload::JobList()[0]->RetryCount(), 1);
    ASSERT_TRUE(Ended("status ok: status document"));

    std::vector<TestSupport::ReceivedRequest> sent = ReceivedAt("/web/maintenance");
    ASSERT_EQ(sent.size(), 2u);
    for (const TestSupport::ReceivedRequest& request : sent) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, "{\"query\":1}");
        EXPECT_EQ(request.Header("playerId"), "42");
        EXPECT_EQ(request.Header("clientVersion"), "1.0.0");
    }
    EXPECT_THAT(events, ElementsAre("status ok: status document"));
}

TEST_F(HttpDownloadTest, AFailureHoldsNewJobsUntilTheAnswerWhileRunningJobsGoOn) {
    server().Script("/first", {.body = "1", .delaySeconds = 1.0});
    StallOnce("/second", "2");
    server().Script("/third", {.body = "3", .delaySeconds = 1.0});
    server().Script("/fourth", {.body = "4"});
    std::shared_ptr<HttpDownload> first = Get("/first", "first");
    std::shared_ptr<HttpDownload> second = Get("/second", "second");
    std::shared_ptr<HttpDownload> third = Get("/third", "third");
    EXPECT_EQ(HttpDownload::ConnectCount(), 3);
    ASSERT_TRUE(TimeOut(second));
    EXPECT_THAT(DialogTexts(), ElementsAre(RetryQuestion));

    std::shared_ptr<HttpDownload> fourth = Get("/fourth", "fourth");
    EXPECT_EQ(fourth->GetStatus(), Status::Wait);
    EXPECT_TRUE(first->IsConnecting());
    EXPECT_TRUE(third->IsConnecting());
    EXPECT_EQ(HttpDownload::ConnectCount(), 2) << "a waiting or failed job is not counted";

    Dialogs()[0]->ButtonYes().Press();
    EXPECT_TRUE(fourth->IsConnecting());
    ASSERT_TRUE(Ended("first ok: 1") && Ended("second ok: 2") && Ended("third ok: 3") &&
                Ended("fourth ok: 4"));
    EXPECT_EQ(ReceivedAt("/second").size(), 2u);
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
    EXPECT_EQ(Dialogs().size(), 1u);

    Dialogs()[0]->ButtonYes().Press();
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
    std::shared_ptr<HttpDownload> waiting = Get("/waiting", "waiting");

    Dialogs()[0]->ButtonNo().Press();
    EXPECT_THAT(events, ElementsAre("failing cancel", "waiting cancel"));
    EXPECT_THAT(HttpDownload::JobList(), ElementsAre(running));
    EXPECT_THAT(Dialogs(), IsEmpty()) << "giving up is no logout";
    ASSERT_TRUE(Ended("running ok: r"));
    EXPECT_THAT(ReceivedAt("/waiting"), IsEmpty());
}

TEST_F(HttpDownloadTest, ADownloadThatCannotBeFixedByRetryingEndsInTheLogout) {
    Solvane::Http::DorroUserInfo::SetSessionId("session-1");
    server().Script("/missing", {.status = 404});
    Get("/missing", "missing");
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre("通信エラーです(NotFound)。タイトルに戻ります。"));
    EXPECT_EQ(Dialogs()[0]->GetData().popupMode,
              Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly);
    EXPECT_THAT(indicator, ElementsAre(false));

    Dialogs()[0]->BottomClose().Press();
    EXPECT_THAT(events, ElementsAre("missing cancel")) << "the failed job is given up first";
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"));
    EXPECT_TRUE(handler->IsLogout());

    server().Script("/broken", {.status = 500});
    Get("/broken", "broken");
    ASSERT_TRUE(Ended("broken cancel")) << "a failure during the logout is given up with the rest";
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"))
        << "and shows nothing";

    Dialogs()[0]->BottomClose().Press();
    EXPECT_FALSE(handler->IsLogout());
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
    ASSERT_TRUE(until([] { return Engine::SceneManager::ActiveSceneName() == "SceneTitle"; }));
    server().Script("/after", {.body = "a"});
    EXPECT_TRUE(Get("/after", "after")->IsConnecting()) << "no failed job holds later ones";
}

TEST_F(HttpDownloadTest, ACancelledTransferIsANoticeAndALogout) {
    server().Script("/slow", {.body = "s", .delaySeconds = 5.0});
    std::shared_ptr<HttpDownload> job = Get("/slow", "slow");
    ASSERT_TRUE(until([&] { return job->Connection()->Www() != nullptr; }));
    job->Connection()->Cancel();
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre("通信が中断されました。タイトルに戻ります。"));
    EXPECT_THAT(HttpDownload::JobList(), IsEmpty());
    EXPECT_THAT(events, IsEmpty()) << "the handler is told, not the caller";
    Dialogs()[0]->BottomClose().Press();
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"));
}

TEST_F(HttpDownloadTest, ANetworkFailureDuringTheLogoutNoticeStillAsksToRetry) {
    server().Script("/missing", {.status = 404});
    Get("/missing", "missing");
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    Dialogs()[0]->BottomClose().Press();
    ASSERT_TRUE(handler->IsLogout());

    StallOnce("/late", "late");
    ASSERT_TRUE(TimeOut(Get("/late", "late")));
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。", RetryQuestion));
}

TEST(HttpStatusNameTest, StandardStatusesByNameOthersByNumber) {
    struct Case {
        std::int32_t status;
        const char* name;
    };
    for (const Case& c :
         {Case{404, "NotFound"}, Case{500, "InternalServerError"}, Case{503, "ServiceUnavailable"},
          Case{413, "RequestEntityTooLarge"}, Case{418, "418"}, Case{599, "599"}, Case{0, "0"}}) {
        EXPECT_EQ(Brevant::Http::HttpStatusName(c.status), c.name) << c.status;
    }
}

}  // namespace
}  // namespace NetworkTests
