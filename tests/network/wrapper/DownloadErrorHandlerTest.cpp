#include "network/wrapper/DownloadErrorHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "network/WrapperFixture.h"
#include "network/download/HttpDownload.h"
#include "network/wire/DorroUserInfo.h"

namespace NetworkTests {
namespace {

using ::testing::ElementsAre;

constexpr const char* ParkedRetry = "通信できませんでした。再試行しますか？";
constexpr const char* DownloadNotice = "通信エラーです(NotFound)。タイトルに戻ります。";
constexpr const char* LogoutNotice = "ログアウトしました。タイトルに戻ります。";

// The game's download dialogs as start-up binds them, beside API calls parked in the error queue.
class DownloadErrorHandlerTest : public WrapperFixture {
protected:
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
    ASSERT_THAT(DialogTexts(), ElementsAre(ParkedRetry));
    ASSERT_EQ(queue().Count(), 1u);

    server().Script("/files/missing", {.status = 404});
    Brevant::Http::HttpDownload::Request(server().Url("/files/missing"), nullptr, nullptr,
                                         [this] { heard.push_back("download cancel"); });
    ASSERT_TRUE(Shown(DownloadNotice));
    EXPECT_EQ(heardCount("/api/parked cancel"), 0u) << "nothing is given up before the notice closes";

    Dialogs().back()->BottomClose().Press();
    EXPECT_EQ(queue().Count(), 0u);
    EXPECT_THAT(heard, ElementsAre("/api/parked cancel", "download cancel"))
        << "the parked call goes first, then the idle download";
    EXPECT_THAT(DialogTexts(), ElementsAre(ParkedRetry, LogoutNotice));

    Dialogs().front()->ButtonYes().Press();
    Frames(3);
    EXPECT_EQ(requestsTo("/api/parked"), 1u) << "the stale retry dialog sends nothing";
    Dialogs().back()->BottomClose().Press();
    EXPECT_TRUE(until(&InTitleScene));
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId());
    EXPECT_EQ(heardCount("/api/parked cancel"), 1u) << "and its cancel ran once";
}

}  // namespace
}  // namespace NetworkTests
