/*
 * Follows a failed download from its dialog to its end: a resend, a give-up or a logout. Failures
 * that retrying may cure ask a question, while others show a notice whose closing gives the jobs
 * up and brings the logout notice; closing that one clears the session and leads to the title
 * scene. The first fixture adds API calls parked in the error queue, to fix the order in which
 * both kinds of work are given up. The second binds a handler of its own and records the
 * downloading indicator.
 */
#include "network/wrapper/DownloadErrorHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "network/ClientFixture.h"
#include "network/DownloadFixture.h"
#include "network/WrapperFixture.h"
#include "network/download/HttpDownload.h"
#include "engine/scene/SceneManager.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/wire/DorroUserInfo.h"

namespace NetworkTests {
namespace {

using Brevant::Http::HttpDownload;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* ParkedRetry = "通信できませんでした。再試行しますか？";
constexpr const char* DownloadNotice = "通信エラーです(NotFound)。タイトルに戻ります。";
constexpr const char* LogoutNotice = "ログアウトしました。タイトルに戻ります。";

// The game's download dialogs as start-up binds them, beside API calls parked in the error queue.
class DownloadErrorHandlerTest : public WrapperFixture {
protected:
    // Counting, rather than looking for one match, lets a test tell a cancel that ran twice from
    // one that ran once.
    std::size_t heardCount(const std::string& what) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), what));
    }
};

// A failed download that ends in the logout gives up the calls parked for the player's answer before
// the logout notice shows: their callers learn that the session ended, and the retry dialog still up
// has nothing left to send.
TEST_F(DownloadErrorHandlerTest, ALogoutAfterAFailedDownloadGivesUpTheParkedCallsFirst) {
    answer("/api/parked", {{"payload", {{"text", "late"}}}, {"delay", 60}, {"times", 1}});
    PostNote("/api/parked");
    ASSERT_TRUE(TimeOutAt("/api/parked"));
    // The parked call and its question must be in place before the download fails, since the test
    // is about what the logout does to them.
    ASSERT_THAT(DialogTexts(), ElementsAre(ParkedRetry));
    ASSERT_EQ(queue().Count(), 1u);

    server().Script("/files/missing", {.status = 404});
    Brevant::Http::HttpDownload::Request(server().Url("/files/missing"), nullptr, nullptr,
                                         [this] { heard.push_back("download cancel"); });
    ASSERT_TRUE(Shown(DownloadNotice));
    EXPECT_EQ(heardCount("/api/parked cancel"), 0u) << "nothing is given up before the notice closes";

    // Closing the notice empties the queue, runs both cancels and opens the logout notice within
    // the press, so no frame is needed before the checks.
    Dialogs().back()->BottomClose().Press();
    EXPECT_EQ(queue().Count(), 0u);
    EXPECT_THAT(heard, ElementsAre("/api/parked cancel", "download cancel"))
        << "the parked call goes first, then the idle download";
    EXPECT_THAT(DialogTexts(), ElementsAre(ParkedRetry, LogoutNotice));

    // The retry dialog opened first and is still at the front of the list, with the logout notice
    // at the back. Its Yes finds an empty queue, so the server's count stays at the one original
    // request.
    Dialogs().front()->ButtonYes().Press();
    Frames(3);
    EXPECT_EQ(requestsTo("/api/parked"), 1u) << "the stale retry dialog sends nothing";
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(until(&InTitleScene));
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
    EXPECT_EQ(heardCount("/api/parked cancel"), 1u) << "and its cancel ran once";
}

constexpr const char* RetryQuestion = "通信に失敗しました(0)。再試行しますか？";

// The download jobs in the running client, with the game's download error handler and a record of the
// downloading indicator.
class DownloadDialogsTest : public DownloadJobs<ClientFixture> {
protected:
    void SetUp() override {
        DownloadJobs::SetUp();
        handler = std::make_shared<Brevant::Core::Manager::DownloadErrorHandler>();
        // The changes are kept in order, so a test can check when the indicator was hidden or
        // shown and not just its last state.
        handler->DisplayConnecting = [this](bool shown) { indicator.push_back(shown); };
        // Downloads find their handler through the container, so this binding is what routes their
        // failures to the object the test holds.
        Solvane::Common::DefaultContainer::Bind<Brevant::Http::IDownloadErrorHandler>(handler);
    }

    std::shared_ptr<Brevant::Core::Manager::DownloadErrorHandler> handler;
    std::vector<bool> indicator;
};

TEST_F(DownloadDialogsTest, AFailureThatRetryingMayFixAsksTheQuestionAndYesResendsWithTheIndicator) {
    StallOnce("/web/maintenance", "status document");
    std::shared_ptr<HttpDownload> job = Post("/web/maintenance", "{\"query\":1}", {}, "status");
    ASSERT_TRUE(TimeOut(job));
    EXPECT_THAT(DialogTexts(), ElementsAre(RetryQuestion));
    EXPECT_EQ(Dialogs()[0]->ButtonYesText(), "はい");
    EXPECT_EQ(Dialogs()[0]->ButtonNoText(), "いいえ");
    // The indicator is turned off when the question appears, and Yes turns it on again before the
    // new answer arrives.
    EXPECT_THAT(indicator, ElementsAre(false));

    Dialogs()[0]->ButtonYes().Press();
    EXPECT_THAT(indicator, ElementsAre(false, true));
    ASSERT_TRUE(Ended("status ok: status document"));
    // Two requests reach the server: the stalled one and the resend.
    EXPECT_EQ(ReceivedAt("/web/maintenance").size(), 2u);
}

TEST_F(DownloadDialogsTest, NoGivesTheJobsUpWithoutALogout) {
    StallOnce("/failing", "f");
    ASSERT_TRUE(TimeOut(Get("/failing", "failing")));
    Dialogs()[0]->ButtonNo().Press();
    EXPECT_THAT(events, ElementsAre("failing cancel"));
    EXPECT_THAT(Dialogs(), IsEmpty()) << "giving up is no logout";
    EXPECT_FALSE(handler->IsLogout());
}

TEST_F(DownloadDialogsTest, ADownloadThatCannotBeFixedByRetryingEndsInTheLogout) {
    Solvane::Http::DorroUserInfo::SetSessionId("session-1");
    server().Script("/missing", {.status = 404});
    Get("/missing", "missing");
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre("通信エラーです(NotFound)。タイトルに戻ります。"));
    // Close is the one choice offered here, because asking again for a missing file would bring
    // the same result.
    EXPECT_EQ(Dialogs()[0]->GetData().popupMode,
              Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly);
    EXPECT_THAT(indicator, ElementsAre(false));

    Dialogs()[0]->BottomClose().Press();
    EXPECT_THAT(events, ElementsAre("missing cancel")) << "the failed job is given up first";
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"));
    EXPECT_TRUE(handler->IsLogout());

    // The logout notice is still open, so this second failure arrives in the middle of the logout.
    // Its caller gets the cancel, but no further dialog is stacked on the one shown.
    server().Script("/broken", {.status = 500});
    Get("/broken", "broken");
    ASSERT_TRUE(Ended("broken cancel")) << "a failure during the logout is given up with the rest";
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"))
        << "and shows nothing";

    Dialogs()[0]->BottomClose().Press();
    // The logout state lasts until its notice closes, not merely until the jobs are given up.
    EXPECT_FALSE(handler->IsLogout());
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
    ASSERT_TRUE(until([] { return Engine::SceneManager::ActiveSceneName() == "SceneTitle"; }));
    server().Script("/after", {.body = "a"});
    EXPECT_TRUE(Get("/after", "after")->IsConnecting()) << "no failed job holds later ones";
}

TEST_F(DownloadDialogsTest, ACancelledTransferIsANoticeAndALogout) {
    server().Script("/slow", {.body = "s", .delaySeconds = 5.0});
    std::shared_ptr<HttpDownload> job = Get("/slow", "slow");
    // The transfer must have begun before it is cancelled; the five-second delay keeps it open
    // long enough.
    ASSERT_TRUE(until([&] { return job->Connection()->Www() != nullptr; }));
    job->Connection()->Cancel();
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre("通信が中断されました。タイトルに戻ります。"));
    EXPECT_THAT(HttpDownload::JobList(), IsEmpty());
    EXPECT_THAT(events, IsEmpty()) << "the handler is told, not the caller";
    // The job list is already empty, so closing this notice leads straight to the logout with no
    // caller left to tell.
    Dialogs()[0]->BottomClose().Press();
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。"));
}

TEST_F(DownloadDialogsTest, ANetworkFailureDuringTheLogoutNoticeStillAsksToRetry) {
    server().Script("/missing", {.status = 404});
    Get("/missing", "missing");
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    Dialogs()[0]->BottomClose().Press();
    ASSERT_TRUE(handler->IsLogout());

    // A timeout is treated differently from the status 500 case above: even during the logout it
    // puts its question on top of the notice.
    StallOnce("/late", "late");
    ASSERT_TRUE(TimeOut(Get("/late", "late")));
    EXPECT_THAT(DialogTexts(), ElementsAre("ログアウトしました。タイトルに戻ります。", RetryQuestion));
}

}  // namespace
}  // namespace NetworkTests
