/*
 * Plays the link, relink and post confirmation popups from opening to the report their opener
 * gets. A link runs from the button through the browser to the public choice, then through the
 * result dialogs, and only then to OnQuit. Most tests check the dialogs on the way, the payload or
 * state at the server, and the final Report. The dialogs must be closed in the order they appear,
 * as each one holds back what follows.
 */
#include <gtest/gtest.h>

#include "scenes/social/link/LinkPopupsFixture.h"

namespace {
namespace SNSLinkTests {

using namespace ::SNSLinkTests;

class LinkPopupsTest : public LinkPopupsFixture {};

TEST_F(LinkPopupsTest, TheLinkOfferShowsItsKindsTextsAndThreeOfItsPicturesAndClosedUnusedReportsNothing) {
    struct Case {
        TwitterLinkModel::LinkType type;
        const char* title;
        const char* text;
    };
    // Both kinds differ only in their texts; the pictures expected are the same.
    for (const Case& c : {Case{TwitterLinkModel::LinkType::Normal, "SNS_0000", "SNS_0007"},
                          Case{TwitterLinkModel::LinkType::HeartSend, "SNS_0006", "SNS_0008"}}) {
        SCOPED_TRACE(c.title);
        auto report = std::make_shared<Report>();
        TwitterLinkController* offer = TwitterLinkController::Open(c.type);
        ASSERT_TRUE(offer);
        offer->OnQuit = noting(report);
        ASSERT_TRUE(until([&] { return frameOf(offer) != nullptr; }));
        EXPECT_EQ(frameOf(offer)->GetData().strTitle, LocalizeUtil::GetString(c.title));
        EXPECT_EQ(offer->view->text->Text(), LocalizeUtil::GetString(c.text));
        EXPECT_EQ(offer->view->aboutTwitter1->GetSprite(), shown[0]);
        // The offer has three places for four pictures: its places 1, 2 and 3 hold shown[0],
        // shown[2] and shown[3].
        EXPECT_EQ(offer->view->aboutTwitter2->GetSprite(), shown[2]) << "the second picture is not shown";
        EXPECT_EQ(offer->view->aboutTwitter3->GetSprite(), shown[3]);

        frameOf(offer)->BottomClose().Press();
        ASSERT_TRUE(until([&] { return report->count > 0; }));
        // Waiting for the first report would miss a second one, so some more frames pass before
        // the count and the absence of dialogs are checked.
        Frames(10);
        EXPECT_EQ(report->count, 1);
        EXPECT_FALSE(report->linked);
        EXPECT_FALSE(report->name);
        EXPECT_TRUE(Dialogs().empty()) << "no dialog follows";
    }
}

// The choice's frame has no close of its own: No, which the back key presses too, closes it.
TEST_F(LinkPopupsTest, ANewLinkAsksWhetherToShowItAndClosingTheChoiceKeepsItHidden) {
    struct Case {
        const char* name;
        bool yes;
    };
    // The second round links an account the first has already linked and hidden, so it also shows
    // that a repeated link asks again and that Yes turns the stored flag from false to true.
    for (const Case& c : {Case{"closed by No", false}, Case{"yes", true}}) {
        SCOPED_TRACE(c.name);
        auto report = std::make_shared<Report>();
        TwitterLinkController* offer = shownOffer(report);
        ASSERT_TRUE(offer);
        pressLink(*offer, true);

        TwitterPublicController* choice = publicPopup();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->view->twitterName->Text(), link().AccessToken.ScreenName + " (display)");
        if (c.yes) {
            frameOf(choice)->ButtonYes().Press();
        } else {
            frameOf(choice)->ButtonNo().Press();
        }
        // The chosen word is itself a catalog text put into SNS_0004, so both lookups must match
        // what the popup builds.
        closeDialog(LocalizeUtil::GetString("SNS_0004", LocalizeUtil::GetString(c.yes ? "Common_Open" : "Common_Secret")));
        // The request carries the choice as 1 or 0, while the server's record gives it back as a
        // boolean.
        EXPECT_EQ(sentPayload(ProfileService::UrlStatusChangeTwitterUrl), Json({{"isTwitterOpen", c.yes ? 1 : 0}}));
        EXPECT_EQ(serverLink()["isPublic"], c.yes);
        // Checked between the two dialogs: the choice is already stored by now, but SNS_0001 is
        // still to be closed.
        EXPECT_EQ(report->count, 0) << "the opener hears only after the last dialog";
        closeDialog(LocalizeUtil::GetString("SNS_0001"));
        ASSERT_TRUE(until([&] { return report->count > 0; }));
        Frames(10);
        EXPECT_EQ(report->count, 1);
        EXPECT_TRUE(report->linked);
        EXPECT_EQ(report->isPublic, c.yes);
        EXPECT_EQ(report->name, link().AccessToken.ScreenName + " (display)");
        EXPECT_EQ(report->iconUrl, "https://pbs.twitter.example/" + link().AccessToken.UserId + ".png");
    }
}

TEST_F(LinkPopupsTest, ARefusedChoiceGivesTouchBackAndSaysWhyAndAFailedLinkSaysSo) {
    ASSERT_EQ(Authorize().succeeded, 1);
    // Opened directly on a linked account, without an offer around it, so OnQuit here is the
    // choice's own callback.
    TwitterPublicController* choice = TwitterPublicController::Open();
    std::optional<bool> chosen;
    choice->OnQuit = [&](bool isPublic, const std::string&, const std::string&) { chosen = isPublic; };
    ASSERT_TRUE(publicPopup());
    // Refuses a single request: the first Yes fails, and the second press of the same button goes
    // through.
    answer(ProfileService::UrlStatusChangeTwitterUrl, {{"errors", error(10001, "try later")}, {"times", 1}});
    frameOf(choice)->ButtonYes().Press();
    // The dialog joins the catalog text and the server's own message with a line break.
    closeDialog(LocalizeUtil::GetString("SNS_0010") + "\ntry later");
    EXPECT_TRUE(frameOf(choice)) << "the choice stays";
    EXPECT_TRUE(choice->context().TouchEnable());
    // Still empty, which tells "OnQuit not called" apart from a reported false.
    EXPECT_FALSE(chosen);
    frameOf(choice)->ButtonYes().Press();
    ASSERT_TRUE(until([&] { return chosen.has_value(); }));
    EXPECT_TRUE(*chosen);

    auto report = std::make_shared<Report>();
    TwitterLinkController* offer = shownOffer(report);
    ASSERT_TRUE(offer);
    // The account is still linked from the start of the test, yet the report says not linked: it
    // speaks of this attempt, not of the account.
    pressLink(*offer, false);
    closeDialog(LocalizeUtil::GetString("SNS_0002"));
    ASSERT_TRUE(until([&] { return report->count > 0; }));
    EXPECT_FALSE(report->linked);
}

TEST_F(LinkPopupsTest, ClosingTheRelinkNoticeReleasesTheLinkAndReportsNotLinkedEitherWay) {
    ASSERT_EQ(Authorize().succeeded, 1);
    answer(TwitterService::UrlCancelTwitter, {{"errors", error(10001, "refused")}, {"times", 1}});
    // The order matters. The one refusal above is used up by the first round, so the link survives
    // it; the second round's release succeeds and leaves the server's record null.
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "refused");
        auto report = std::make_shared<Report>();
        TwitterRelinkController* notice = TwitterRelinkController::Open();
        ASSERT_TRUE(notice);
        notice->OnQuit = noting(report);
        ASSERT_TRUE(until([&] { return frameOf(notice) != nullptr; }));
        EXPECT_EQ(frameOf(notice)->GetData().strTitle, LocalizeUtil::GetString("SNS_0000"));
        frameOf(notice)->BottomClose().Press();
        ASSERT_TRUE(until([&] { return report->count > 0; }));
        // False in the refused round as well, where link().IsLinked() is still true; an opener
        // cannot read the real state from this flag.
        EXPECT_FALSE(report->linked);
        EXPECT_EQ(link().IsLinked(), !released);
        EXPECT_EQ(serverLink().is_null(), released);
    }
}

TEST_F(LinkPopupsTest, TheRelinkNoticeRelinksWithItsOwnTexts) {
    auto report = std::make_shared<Report>();
    TwitterRelinkController* notice = TwitterRelinkController::Open();
    notice->OnQuit = noting(report);
    ASSERT_TRUE(until([&] { return frameOf(notice) != nullptr; }));
    // The notice has its own button, so the page count that pressLink would take for an offer is
    // taken by hand, again before the click.
    const std::size_t seen = browser->Opened().size();
    notice->OnClickRelinkButton();
    Grant(seen);
    TwitterPublicController* choice = publicPopup();
    ASSERT_TRUE(choice);
    frameOf(choice)->ButtonNo().Press();
    // Same sequence as after an offer, but the catalog keys come from the relink controller
    // instead of SNS_0004 and SNS_0001.
    closeDialog(LocalizeUtil::GetString(TwitterRelinkController::baseText, LocalizeUtil::GetString("Common_Secret")));
    closeDialog(LocalizeUtil::GetString(TwitterRelinkController::authorizeSuccessText));
    ASSERT_TRUE(until([&] { return report->count > 0; }));
    EXPECT_TRUE(report->linked);
    EXPECT_FALSE(report->isPublic);
}

TEST_F(LinkPopupsTest, ThePostConfirmationShowsTheTextAndPostsNothingItself) {
    for (const bool yes : {true, false}) {
        int tweeted = 0;
        int cancelled = 0;
        UIPopupAboutTweetConfirmController* confirm = UIPopupAboutTweetConfirmController::Open(
            "cheer me on", [&] { ++tweeted; }, [&] { ++cancelled; });
        ASSERT_TRUE(confirm);
        ASSERT_TRUE(until([&] { return frameOf(confirm) != nullptr; }));
        EXPECT_EQ(confirm->view->messageText->Text(), "cheer me on");
        EXPECT_EQ(frameOf(confirm)->GetData().strTitle, LocalizeUtil::GetString("FollowerBoost_0012"));
        if (yes) {
            frameOf(confirm)->ButtonYes().Press();
        } else {
            frameOf(confirm)->ButtonNo().Press();
        }
        // Waits for either callback, then checks both counts, so a press that reached the wrong
        // one fails at once instead of timing out.
        ASSERT_TRUE(until([&] { return tweeted + cancelled > 0; }));
        EXPECT_EQ(tweeted, yes ? 1 : 0);
        EXPECT_EQ(cancelled, yes ? 0 : 1);
    }
    // The fixture's SetUp cleared the record of received requests and nothing is linked here, so
    // even one post from either round would show.
    EXPECT_TRUE(server().Command({{"cmd", "sns_received"}})["requests"].empty());
}

}  // namespace SNSLinkTests
}  // namespace
