/*
 * Opens the profile's Twitter settings over a linked account and checks what its visibility
 * toggles and its release button send, keep and report. The popup reports through OnQuit, which
 * open() ties to a list of pairs, and close() waits for that list to fill. A test that opens the
 * popup twice therefore has to clear the list in between. Refused and slow answers are set up for
 * one request each, so the request after them gets the server's usual answer.
 */
#include "scenes/friends/profile/ProfileTwitterSettingController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "network/NetworkManager.h"
#include "scenes/friends/profile/ProfileTemplates.h"
#include "scenes/social/link/LinkPopupsFixture.h"

namespace {
namespace ProfileTwitterSettingTests {

using namespace ::SNSLinkTests;
using Brevant::Scenes::Profile::ProfileTwitterSetting::ProfileTwitterSettingController;

class ProfileTwitterSettingTest : public LinkPopupsFixture {
protected:
    void SetUp() override {
        LinkPopupsFixture::SetUp();
        Brevant::Scenes::Profile::ProfileTemplates::AddTo(*Engine::SceneObject::Create("SceneWithProfile"));
        // The popup works on an existing link, so the account is linked first. A failed assert
        // here keeps the test body from running.
        ASSERT_EQ(Authorize().succeeded, 1);
        Frames(2);
    }

    // The settings open over a linked account, with what their close reports noted.
    ProfileTwitterSettingController* open(bool isPublic) {
        // A fatal assert can't be used in a function that returns a value, so a failed open is
        // noted here and the caller checks the pointer.
        ProfileTwitterSettingController* settings = ProfileTwitterSettingController::Open(isPublic);
        EXPECT_TRUE(settings);
        if (settings) {
            settings->OnQuit = [this](bool linked, bool shown) { reports.emplace_back(linked, shown); };
            EXPECT_EQ(frameOf(settings)->GetData().strTitle, LocalizeUtil::GetString("Profile_0013"));
        }
        return settings;
    }
    // Counts from the start of the test and is not reset when the popup opens again.
    static std::size_t statusRequests() { return requestsTo(ProfileService::UrlStatusChangeTwitterUrl); }
    void close(ProfileTwitterSettingController* settings) {
        frameOf(settings)->BottomClose().Press();
        // A report left from an earlier popup would end this wait at once. The frames after it
        // give a wrongly repeated report time to show up.
        ASSERT_TRUE(until([&] { return !reports.empty(); }));
        Frames(5);
    }

    // Each pair holds whether the account is still linked, then whether it is public.
    std::vector<std::pair<bool, bool>> reports;
};

TEST_F(ProfileTwitterSettingTest, TheChoiceShowsTheVisibilityAndOnlyAChangeTheServerTookIsReported) {
    ProfileTwitterSettingController* settings = open(true);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->view->publicToggle->IsOn());
    EXPECT_FALSE(settings->view->privateToggle->IsOn());
    settings->view->publicToggle->SetIsOn(true);
    Frames(5);
    EXPECT_EQ(statusRequests(), 0u) << "opening, or choosing what is set, sends nothing";

    answer(ProfileService::UrlStatusChangeTwitterUrl, {{"errors", error(10001, "try later")}, {"times", 1}});
    settings->view->privateToggle->SetIsOn(true);
    ASSERT_TRUE(until([&] { return statusRequests() == 1u; }));
    Frames(10);
    EXPECT_TRUE(settings->Model().IsPublic) << "refused: the model keeps the old visibility";
    EXPECT_TRUE(settings->view->privateToggle->IsOn()) << "while the toggle keeps the player's choice";
    // The toggle stands on private, but the report follows the model, so the refused change comes
    // out as still public.
    close(settings);
    EXPECT_EQ(reports, (std::vector<std::pair<bool, bool>>{{true, true}}));

    reports.clear();
    settings = open(false);
    settings->view->privateToggle->SetIsOn(true);
    Frames(5);
    EXPECT_EQ(statusRequests(), 1u) << "private while private sends nothing";
    settings->view->publicToggle->SetIsOn(true);
    // The model changes after the server has accepted, so waiting for it covers the whole
    // exchange.
    ASSERT_TRUE(until([&] { return settings->Model().IsPublic; }));
    EXPECT_EQ(sentPayload(ProfileService::UrlStatusChangeTwitterUrl), Json({{"isTwitterOpen", 1}}));
    close(settings);
    EXPECT_EQ(reports, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST_F(ProfileTwitterSettingTest, AReleaseAsksNothingClosesAndReportsUnlinkedAndAFailedOneKeepsTheLink) {
    answer(TwitterService::UrlCancelTwitter, {{"errors", error(10001, "refused")}, {"times", 1}});
    ProfileTwitterSettingController* settings = open(false);
    ASSERT_TRUE(settings);
    settings->OnClickReleaseButton();
    // The refusal opens a dialog. The settings stay open behind it with nothing reported, so the
    // same popup can try again.
    closeDialog(LocalizeUtil::GetString("Profile_0104"));
    EXPECT_TRUE(settings->context().TouchEnable()) << "touch comes back";
    EXPECT_TRUE(link().IsLinked());
    EXPECT_TRUE(reports.empty());

    settings->OnClickReleaseButton();
    ASSERT_TRUE(until([&] { return !reports.empty(); }));
    // Unlinked, and private as it was opened.
    EXPECT_EQ(reports, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_FALSE(link().IsLinked());
    EXPECT_TRUE(serverLink().is_null());
    EXPECT_TRUE(Dialogs().empty()) << "no question, and the popup is gone";
}

TEST_F(ProfileTwitterSettingTest, AReleaseDuringAnotherRequestDoesNothing) {
    ProfileTwitterSettingController* settings = open(false);
    ASSERT_TRUE(settings);
    answer(ProfileService::UrlStatusChangeTwitterUrl, {{"delay", 1.0}, {"times", 1}});
    settings->view->publicToggle->SetIsOn(true);
    // The delayed answer keeps the change under way for a second, and this wait makes sure the
    // release is pressed within that time.
    ASSERT_TRUE(until([] { return Brevant::Core::Manager::NetworkManager::IsConnecting(); }));
    settings->OnClickReleaseButton();
    EXPECT_TRUE(settings->context().TouchEnable());
    // The change under way still completes, and the ignored release is not carried out afterwards.
    ASSERT_TRUE(until([&] { return settings->Model().IsPublic; }));
    EXPECT_TRUE(link().IsLinked());
    close(settings);
    EXPECT_EQ(reports, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

}  // namespace ProfileTwitterSettingTests
}  // namespace
