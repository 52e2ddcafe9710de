/*
 * Plays failures against a local server and checks what the player is asked, what each caller
 * hears and where the game ends up. A test scripts the server with answer(), posts calls with
 * PostNote() and reacts to the dialogs; the end of each such call lands in heard as its path and
 * outcome. Calls that run out of time are parked in queue() behind a retry dialog: yes sends them
 * again, no cancels them and leads through the logout notice to the title. The order of the
 * presses matters, because the session lasts until the logout notice itself is closed.
 */
#include "network/wrapper/NetworkErrorHandle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/WrapperFixture.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroUserInfo.h"

namespace NetworkTests {
namespace {
namespace NetworkErrorHandleTests {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* LogoutNotice = "ログアウトしました。タイトルに戻ります。";
constexpr const char* NetworkRetry = "通信できませんでした。再試行しますか？";
// A result submission is asked about with this text first and with the next one after the player
// declines.
constexpr const char* ResultRetry = "結果を送信できませんでした。再送信しますか？";
constexpr const char* ResultAgain = "送信をやめると結果は失われます。再送信しますか？";
constexpr const char* BusyRetry = "サーバーが混み合っています。再試行しますか？";

// The game's error dialogs as start-up wires them, for calls to the local server.
class NetworkErrorHandleTest : public WrapperFixture {
protected:
    // A call to the path whose answer the server holds past every time limit, the first time only.
    void Park(const std::string& path, const std::string& later = "again") {
        answer(path, {{"payload", {{"text", "late"}}}, {"delay", 60}, {"times", 1}});
        // Queued behind the one-time answer instead of replacing it, so the first request hangs
        // and the resend receives this text.
        answer(path, {{"payload", {{"text", later}}}, {"queue", true}});
        PostNote(path);
    }

    // The dialog opened last, on top of any older ones; at least one must be open.
    static Brevant::UI::UIPopupFramePrefab& Front() { return *Dialogs().back(); }
    static void CloseFront() { Front().BottomClose().Press(); }
};

TEST_F(NetworkErrorHandleTest, MaintenanceShowsItsCodeAndGivesUpEveryParkedCall) {
    useTestCatalogs(BREVANT_TEST_MAINTENANCE_LOCALES_DIR);
    Park("/api/parked");
    ASSERT_TRUE(TimeOutAt("/api/parked"));
    EXPECT_THAT(DialogTexts(), ElementsAre(NetworkRetry));
    EXPECT_EQ(queue().Count(), 1u);

    // This call is answered with an error instead of running out of time, so it does not join the
    // queue. The parked call still waits behind its own retry dialog when the maintenance dialog
    // opens over it.
    answer("/api/maintained", {{"errors", error(60000)}});
    PostNote("/api/maintained");
    ASSERT_TRUE(Shown("メンテナンス中です(60000)。"));
    EXPECT_EQ(Front().GetData().popupMode, Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly);
    EXPECT_EQ(Front().TitleText(), "");
    ASSERT_TRUE(NetworkManager::LastError().has_value());
    EXPECT_EQ(NetworkManager::LastError()->code, 60000);

    // One press does all of this before it returns: the parked call is cancelled, the queue is
    // emptied and the logout notice opens. The older retry dialog stays in the list below the
    // notice.
    CloseFront();
    EXPECT_THAT(heard, ElementsAre("/api/parked cancel")) << "the maintained call was not parked";
    EXPECT_EQ(queue().Count(), 0u);
    EXPECT_THAT(DialogTexts(), ElementsAre(NetworkRetry, LogoutNotice))
        << "the give-up's cancels show nothing";
    CloseFront();
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
    EXPECT_TRUE(until(&InTitleScene));
}

// A pass-through code cancels its call, so that the caller hears of it; the cancel shows its own popup
// only once a give-up has run to its end.
TEST_F(NetworkErrorHandleTest, APassThroughCodeShowsItsCancelOnlyAfterTheFirstGiveUp) {
    // The message carries a backslash and an n as two characters, which the dialog shows as a line
    // break.
    answer("/api/through", {{"errors", error(52003, "first\\nsecond")}});
    PostNote("/api/through");
    ASSERT_TRUE(Shown("code:52003\nfirst\nsecond"));
    CloseFront();
    EXPECT_TRUE(Heard("/api/through cancel"));
    EXPECT_THAT(Dialogs(), IsEmpty());

    // This logout is the give-up that the second half depends on; it has to reach the title before
    // the test logs in again.
    answer("/api/out", {{"errors", error(40000)}});
    PostNote("/api/out");
    ASSERT_TRUE(Shown("code:40000\nscripted")) << "a code without an order logs out";
    CloseFront();
    EXPECT_THAT(DialogTexts(), ElementsAre(LogoutNotice));
    CloseFront();
    ASSERT_TRUE(until(&InTitleScene));

    logIn();
    heard.clear();
    // The answer scripted at the start has no limit on its uses, so it serves this second call
    // too. The same text then shows twice in a row, first for the error and, once that is closed,
    // for the cancel, while the caller hears one cancel.
    PostNote("/api/through");
    ASSERT_TRUE(Shown("code:52003\nfirst\nsecond"));
    CloseFront();
    EXPECT_THAT(heard, ElementsAre("/api/through cancel"));
    EXPECT_THAT(DialogTexts(), ElementsAre("code:52003\nfirst\nsecond")) << "the cancel's own popup";
    CloseFront();
    EXPECT_THAT(Dialogs(), IsEmpty()) << "closing it does nothing more";
}

// A form without a cancel callback still hears how its call ended: passed through after an answer
// with errors, the call reaches the caller's error callback with that answer.
TEST_F(NetworkErrorHandleTest, APassedThroughCallWithoutACancelCallbackEndsInItsErrorCallback) {
    using Container = std::shared_ptr<Solvane::Http::DorroResContainer<NoteRes>>;
    // The answer has both a payload and an error. The error decides which callback runs, and the
    // payload still reaches it, as the text "kept" shows.
    answer("/api/through", {{"payload", {{"text", "kept"}}}, {"errors", error(52003)}});
    NetworkManager::Post<NoteReq, NoteRes>(
        "/api/through", NoteReq{"c"},
        {.onSuccess = [&](const Container&) { heard.push_back("container ok"); },
         .onLogicalError =
             [&](const Container& c) {
                 heard.push_back("container error:" + std::to_string(c->errors.at(0).code) + ":" +
                                 c->payload->text);
             }});
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    CloseFront();
    EXPECT_TRUE(Heard("container error:52003:kept"));

    heard.clear();
    // The same ending through the payload form of the handlers, where the error and the optional
    // payload arrive as separate arguments instead of inside a container.
    NetworkManager::Post<NoteRes>(
        "/api/through",
        {.onSuccess = [&](const std::optional<NoteRes>&) { heard.push_back("payload ok"); },
         .onLogicalError =
             [&](const Solvane::Http::DorroResError& e, const std::optional<NoteRes>& res) {
                 heard.push_back("payload error:" + std::to_string(e.code) + ":" + (res ? res->text : ""));
             }});
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    CloseFront();
    EXPECT_THAT(heard, ElementsAre("payload error:52003:kept"));
}

TEST_F(NetworkErrorHandleTest, AResultSubmissionIsAskedTwiceBeforeItIsGivenUp) {
    // The run with two refusals comes first and ends on the title, so it logs in again to give the
    // second run a session.
    for (const bool resendOnSecond : {false, true}) {
        SCOPED_TRACE(resendOnSecond ? "yes on the second dialog" : "no twice");
        // Drops what the previous run left on the server, including its queued answer, which was
        // not fetched. The request count has to start over as well: the first run sends one
        // request and the second sends two, yet the check below expects 2, not 3.
        server().Command({{"cmd", "api_clear"}});
        heard.clear();
        Park("/api/mission/result_puzzle", "stored");
        ASSERT_TRUE(TimeOutAt("/api/mission/result_puzzle"));
        EXPECT_THAT(DialogTexts(), ElementsAre(ResultRetry));
        EXPECT_EQ(Front().ButtonYesText(), "再送信");
        EXPECT_EQ(Front().ButtonNoText(), "やめる");

        // Declining swaps the first question for the second, sterner one; the call stays parked
        // until that is declined too.
        Front().ButtonNo().Press();
        EXPECT_THAT(DialogTexts(), ElementsAre(ResultAgain));
        EXPECT_EQ(Front().ButtonYesText(), "再送信");
        EXPECT_EQ(Front().ButtonNoText(), "やめる");
        EXPECT_EQ(queue().Count(), 1u) << "the first no gives nothing up";

        if (resendOnSecond) {
            Front().ButtonYes().Press();
            ASSERT_TRUE(Heard("/api/mission/result_puzzle ok:stored"));
            EXPECT_EQ(requestsTo("/api/mission/result_puzzle"), 2u);
            EXPECT_THAT(Dialogs(), IsEmpty());
            continue;
        }
        Front().ButtonNo().Press();
        EXPECT_THAT(heard, ElementsAre("/api/mission/result_puzzle cancel"));
        EXPECT_THAT(DialogTexts(), ElementsAre(LogoutNotice));
        CloseFront();
        ASSERT_TRUE(until(&InTitleScene));
        logIn();
    }
}

TEST_F(NetworkErrorHandleTest, RetryingResendsEveryParkedCall) {
    Park("/api/one", "1");
    Park("/api/two", "2");
    // Both requests must have arrived before time moves on, so that one time limit ends them
    // together.
    ASSERT_TRUE(until([] { return requestsTo("/api/one") == 1 && requestsTo("/api/two") == 1; }));
    ASSERT_TRUE(TimeOutAt("/api/two"));
    ASSERT_TRUE(until([] { return Dialogs().size() == 2; }));
    EXPECT_THAT(DialogTexts(), ElementsAre(NetworkRetry, NetworkRetry));
    EXPECT_EQ(Front().ButtonYesText(), "はい");
    EXPECT_EQ(Front().ButtonNoText(), "いいえ");
    EXPECT_FALSE(NetworkManager::IsConnecting()) << "the busy sign gives way to the dialogs";

    // A single yes empties the whole queue, not just the call whose dialog was pressed.
    Front().ButtonYes().Press();
    EXPECT_TRUE(NetworkManager::IsConnecting());
    ASSERT_TRUE(Heard("/api/one ok:1") && Heard("/api/two ok:2"));
    EXPECT_EQ(queue().Count(), 0u);
    EXPECT_FALSE(NetworkManager::IsConnecting());

    ASSERT_EQ(Dialogs().size(), 1u) << "the other call's dialog is still up";
    // The queue is already empty, so this yes has nothing to send. Each path stays at two
    // requests, the original and one resend.
    Front().ButtonYes().Press();
    EXPECT_FALSE(NetworkManager::IsConnecting()) << "nothing went out again, so no busy sign stays up";
    // Gives a wrong third request the chance to reach the server before the counts are read.
    Frames(3);
    EXPECT_EQ(requestsTo("/api/one"), 2u);
    EXPECT_EQ(requestsTo("/api/two"), 2u);
}

// Fifty calls against a server that holds every answer: a slot's worth goes out at a time, each
// failing one asks on its own, and the player gives up at the first dialog.
TEST_F(NetworkErrorHandleTest, CallsFailingTogetherEndWithinOneTimeLimitOfTheLogout) {
    constexpr std::size_t kCalls = 50;
    constexpr std::size_t kSlots = 5;  // the test connection config's transfers at once
    answer("/api/silent", {{"payload", {{"text", "late"}}}, {"delay", 120}});
    for (std::size_t i = 0; i < kCalls; ++i) {
        PostNote("/api/silent", std::to_string(i));
    }
    ASSERT_TRUE(TimeOutAt("/api/silent", kSlots));
    // The first five calls fail and leave their slots, and the next five go out while the five
    // dialogs are open: 2 * 5 = 10 requests.
    ASSERT_TRUE(until([] { return requestsTo("/api/silent") == 2 * kSlots && Dialogs().size() == kSlots; }));
    EXPECT_THAT(DialogTexts(), Each(NetworkRetry));

    Front().ButtonNo().Press();
    // Kept as the reference for the end of the test, where the list of dialogs must be unchanged.
    const std::vector<std::string> atLogout = DialogTexts();
    ASSERT_EQ(atLogout.back(), LogoutNotice);
    // 50 - 5 = 45: five parked calls and forty unsent ones are cancelled within the press, while
    // the five on the wire have yet to end.
    EXPECT_EQ(heard.size(), kCalls - kSlots) << "the parked calls and those not sent yet are given up";

    Engine::MonotonicClock::AdvanceForTests(46.0);  // one time limit
    // Waits for at least fifty entries, not exactly fifty, so that a call cancelled twice is
    // caught by the exact comparison below.
    ASSERT_TRUE(until([&] { return heard.size() >= kCalls; }));
    Frames(10);
    EXPECT_EQ(heard, std::vector<std::string>(kCalls, "/api/silent cancel")) << "each cancel path runs once";
    EXPECT_EQ(DialogTexts(), atLogout) << "no dialog opens after the logout";
    EXPECT_FALSE(NetworkManager::IsConnecting());
    EXPECT_EQ(requestsTo("/api/silent"), 2 * kSlots) << "nothing went out after the logout";
}

// Calls still on the wire when the player gives up at the first dialog end after the logout notice is
// closed and the title shows, each after its time limit: quietly, each with its one cancel, and no retry
// dialog or logout notice opens for them on the title.
TEST_F(NetworkErrorHandleTest, CallsOnTheWireAtTheGiveUpEndQuietlyOnTheTitle) {
    constexpr std::size_t kOnTheWire = 3;
    answer("/api/silent", {{"payload", {{"text", "late"}}}, {"delay", 120}});
    PostNote("/api/silent", "first");
    ASSERT_TRUE(TimeOutAt("/api/silent"));
    ASSERT_TRUE(Shown(NetworkRetry));
    // A path of its own lets the ends of these calls be counted apart from the cancel of the first
    // one.
    answer("/api/wire", {{"payload", {{"text", "late"}}}, {"delay", 120}});
    for (std::size_t i = 0; i < kOnTheWire; ++i) {
        PostNote("/api/wire", std::to_string(i));
    }
    ASSERT_TRUE(until([] { return requestsTo("/api/wire") == kOnTheWire; }));

    Front().ButtonNo().Press();
    ASSERT_EQ(DialogTexts().back(), LogoutNotice);
    CloseFront();
    ASSERT_TRUE(until(&InTitleScene));
    Frames(10);
    // Taken once the title has settled; a dialog opened later for a late call would show up as a
    // difference.
    const std::vector<std::string> atTitle = DialogTexts();
    const auto wireEnds = [this] { return std::count(heard.begin(), heard.end(), "/api/wire cancel"); };
    // Goes on until all three calls have ended, and for at most three rounds, so a call that does
    // not end fails the check below instead of hanging the test.
    for (int limit = 0; limit < 3 && wireEnds() < static_cast<std::ptrdiff_t>(kOnTheWire); ++limit) {
        Engine::MonotonicClock::AdvanceForTests(60.0);  // one time limit, then the automatic resend's
        // The result is ignored on purpose: calls still open after this round are being resent and
        // get another time limit in the next one.
        until([&] { return wireEnds() >= static_cast<std::ptrdiff_t>(kOnTheWire); });
    }
    Frames(10);
    EXPECT_EQ(wireEnds(), static_cast<std::ptrdiff_t>(kOnTheWire)) << "each call on the wire ends once";
    EXPECT_EQ(DialogTexts(), atTitle) << "no dialog opens for them on the title";
    EXPECT_FALSE(NetworkManager::IsConnecting());
}

TEST_F(NetworkErrorHandleTest, UsedUpRetriesAskWhetherToRetryOrGiveUp) {
    // The yes run comes first because it keeps the session; the no run ends on the title.
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "yes" : "no");
        heard.clear();
        answer("/api/busy", {{"errors", error(30000)}});
        PostNote("/api/busy");
        ASSERT_TRUE(Shown(BusyRetry));
        // The first request plus at least one automatic resend, all before the player is asked.
        EXPECT_GE(requestsTo("/api/busy"), 2u) << "after the automatic retries";
        ASSERT_TRUE(NetworkManager::LastError().has_value());
        EXPECT_EQ(NetworkManager::LastError()->code, 30000);
        if (retry) {
            // Replaces the scripted error before the press, so that the resend the press starts
            // finds a good answer.
            answer("/api/busy", {{"payload", {{"text", "free"}}}});
            Front().ButtonYes().Press();
            ASSERT_TRUE(Heard("/api/busy ok:free"));
            // Without this the requests of the first run would already satisfy the check for at
            // least two in the second.
            server().Command({{"cmd", "api_clear"}});
            continue;
        }
        Front().ButtonNo().Press();
        EXPECT_THAT(heard, ElementsAre("/api/busy cancel"));
        EXPECT_THAT(DialogTexts(), ElementsAre(LogoutNotice));
        CloseFront();
        EXPECT_TRUE(until(&InTitleScene));
    }
}

TEST_F(NetworkErrorHandleTest, AnAnswerThatCannotBeReadEndsInTheLogoutNotice) {
    // "not a container"
    answer("/api/garbled", {{"body_base64", "bm90IGEgY29udGFpbmVy"}});
    PostNote("/api/garbled");
    ASSERT_TRUE(Shown(LogoutNotice));
    // The caller hears the cancel while the notice is still open; it does not wait for the player
    // to close it.
    EXPECT_TRUE(Heard("/api/garbled cancel"));
    EXPECT_THAT(DialogTexts(), ElementsAre(LogoutNotice)) << "no server error: the logout notice's text";
    EXPECT_FALSE(NetworkManager::LastError().has_value());

    // Two notices with the same text follow each other. Closing the first leaves the session
    // alone, and closing the second drops it and loads the title.
    CloseFront();
    EXPECT_THAT(DialogTexts(), ElementsAre(LogoutNotice)) << "then the logout notice itself";
    EXPECT_TRUE(Solvane::Http::DorroUserInfo::HasSessionId());
    CloseFront();
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
    EXPECT_TRUE(until(&InTitleScene));
}

// Fifty calls whose answers cannot be read fail together; the logout the first notice starts gives
// up the calls of the abandoned error queue and those it gives up itself, which may be the same.
TEST_F(NetworkErrorHandleTest, CallsFailingTogetherOnUnreadableAnswersEachEndOnce) {
    constexpr int kCalls = 50;
    answer("/api/garbled", {{"body_base64", "bm90IGEgY29udGFpbmVy"}});  // "not a container"
    // One tally per call: a cancel adds 1 and any other ending adds 100. A final 1 means exactly
    // one cancel, 2 would be a double cancel and 101 a cancel together with another ending.
    std::vector<int> ends(kCalls, 0);
    for (int i = 0; i < kCalls; ++i) {
        NetworkManager::Post<NoteReq, NoteRes>(
            "/api/garbled", NoteReq{std::to_string(i)},
            NetworkManager::PayloadHandlers<NoteRes>{
                .onSuccess = [&ends, i](const std::optional<NoteRes>&) { ends[i] += 100; },
                .onLogicalError = [&ends, i](const Solvane::Http::DorroResError&,
                                             const std::optional<NoteRes>&) { ends[i] += 100; },
                .onCancel = [&ends, i] { ++ends[i]; }});
    }
    ASSERT_TRUE(until([] { return requestsTo("/api/garbled") == kCalls; }));
    ASSERT_TRUE(Shown(LogoutNotice));
    Frames(10);

    // Closes whatever is in front until the title shows or no dialog is left. The bound of 2 * 50
    // = 100 closes, two notices for each call, keeps the loop finite, and the frames between let
    // the next dialog or the scene appear.
    for (int closed = 0; closed < 2 * kCalls && !InTitleScene() && !Dialogs().empty(); ++closed) {
        CloseFront();
        Frames(2);
    }
    ASSERT_TRUE(until(&InTitleScene));
    Frames(10);
    const std::vector<std::string> atTitle = DialogTexts();
    // One more time limit on the title draws out any late ending or dialog before the tallies are
    // compared.
    Engine::MonotonicClock::AdvanceForTests(46.0);  // one time limit
    Frames(10);
    EXPECT_EQ(ends, std::vector<int>(kCalls, 1)) << "each call hears one end, its cancel";
    EXPECT_EQ(DialogTexts(), atTitle) << "no dialog opens after the logout";
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
}

TEST_F(NetworkErrorHandleTest, TheLogoutNoticeForgetsTheSessionAndShowsTheTitle) {
    // Asks for the logout directly, without a failed call. The player counts as logged in until
    // the notice is closed.
    NetworkManager::NotifyLogout(nullptr);
    EXPECT_THAT(DialogTexts(), ElementsAre(LogoutNotice));
    EXPECT_TRUE(NetworkManager::IsLogin());
    CloseFront();
    EXPECT_FALSE(NetworkManager::IsLogin());
    EXPECT_TRUE(until(&InTitleScene));
}

}  // namespace NetworkErrorHandleTests
}  // namespace
}  // namespace NetworkTests
