/*
 * Compares the link popups with stored pictures, drawn in a real window. The window opens after
 * the popup fixture is set up and closes after it is torn down. Where no window can be had, the
 * tests are skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/pregame/PreGamePictureWindow.h"
#include "scenes/social/link/LinkPopupsFixture.h"

namespace {
namespace SNSLinkTests {

using namespace ::SNSLinkTests;

// The link popups in a window under Xvfb, as the screens that open them show them.
class LinkPopupsPictureTest : public LinkPopupsFixture {
protected:
    void SetUp() override {
        if (const std::string why = PreGameTests::PreGamePictureWindow::Unavailable(); !why.empty()) {
            // The skip returns from SetUp before the base fixture has started, but gtest still
            // calls TearDown.
            GTEST_SKIP() << why;
        }
        LinkPopupsFixture::SetUp();
        window.Open();
    }
    void TearDown() override {
        // An unopened window means a skipped test, whose base SetUp never ran and so must not be
        // torn down. Otherwise the backend is detached first and the window outlives the scene.
        if (window.IsOpen()) {
            PreGameTests::PreGamePictureWindow::DetachBackend();
            LinkPopupsFixture::TearDown();
            window.Close();
        }
    }

    PreGameTests::PreGamePictureWindow window;
};

TEST_F(LinkPopupsPictureTest, TheLinkOfferOverItsPicturesAndTheRelinkNotice) {
    TwitterLinkController* offer = shownOffer();
    ASSERT_TRUE(offer);
    PreGameTests::PreGamePictureWindow::Expect("social_link_offer.png", 40);
    frameOf(offer)->BottomClose().Press();
    // The offer has to be gone before the notice opens, or it could still show in the second
    // picture.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    TwitterRelinkController* notice = TwitterRelinkController::Open();
    ASSERT_TRUE(notice);
    PreGameTests::PreGamePictureWindow::Expect("social_relink_notice.png", 40);
}

TEST_F(LinkPopupsPictureTest, TheChoiceAfterALinkWithTheLinkedNameAndIconItsOutcomeAndThePostConfirmation) {
    const std::vector<std::uint8_t> png = Engine::Texture(64, 64, {29, 155, 240, 255}).EncodeToPng();
    // The icon and the profile that points to it are scripted before the link starts, since the
    // popup asks for them on its way to the choice.
    server().Script("/icons/linked.png", {.body = std::string(png.begin(), png.end())});
    server().Command({{"cmd", "sns_script"},
                      {"path", "/1.1/users/lookup.json"},
                      {"body", Json::array({{{"id_str", "4001"},
                                             {"name", "ブレバント公式ファン"},
                                             {"profile_image_url", server().Url("/icons/linked.png")}}})
                                   .dump()}});
    TwitterLinkController* offer = shownOffer();
    ASSERT_TRUE(offer);
    pressLink(*offer, true);
    TwitterPublicController* choice = publicPopup();
    ASSERT_TRUE(choice);
    // The name can be there before the icon; waiting for the icon's object to become active keeps
    // the picture from being taken too early.
    ASSERT_TRUE(until([&] { return choice->view->twitterIcon->GetSceneObject()->ActiveSelf(); }));
    PreGameTests::PreGamePictureWindow::Expect("social_public_choice.png", 40);
    frameOf(choice)->ButtonNo().Press();
    const std::string chosen =
        LocalizeUtil::GetString("SNS_0004", LocalizeUtil::GetString("Common_Secret"));
    ASSERT_TRUE(Shown(chosen));
    PreGameTests::PreGamePictureWindow::Expect("social_public_chosen.png", 40);
    closeDialog(chosen);

    // Only the look is tested here, no button is pressed, so neither callback is given.
    UIPopupAboutTweetConfirmController::Open("応援ブーストをお願いします！\n#ブレバント", nullptr, nullptr);
    PreGameTests::PreGamePictureWindow::Expect("social_post_confirmation.png", 40);
}

}  // namespace SNSLinkTests
}  // namespace
