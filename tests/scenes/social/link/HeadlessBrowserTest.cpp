/*
 * Runs the link against a HeadlessBrowser installed over the fixture's noting browser, so the
 * tests never call Grant. One test expects the sign-in page to end in a linked account, the other
 * that other addresses are recorded and link nothing.
 */
#include "devtools/HeadlessBrowser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scenes/social/link/SNSLinkFixture.h"

namespace {
namespace HeadlessBrowserTests {

using Brevant::Support::HeadlessBrowser;

class HeadlessBrowserTest : public SNSLinkTests::SNSLinkFixture {
protected:
    void SetUp() override {
        SNSLinkFixture::SetUp();
        // Has to follow the base SetUp, which installs its own browser and would otherwise replace
        // this one.
        browser = std::make_shared<HeadlessBrowser>();
        Platform::SystemBrowser::Install(browser);
    }
};

TEST_F(HeadlessBrowserTest, TheSignInPageGrantsTheLinkAndComesBackIntoTheApp) {
    auto ended = std::make_shared<Ended>();
    link().Authorize([ended] { ++ended->succeeded; }, [ended] { ++ended->failed; });
    ASSERT_TRUE(until([&] { return ended->Count() > 0; })) << "nobody played the browser";
    EXPECT_EQ(ended->succeeded, 1);
    EXPECT_TRUE(link().IsLinked());
    ASSERT_EQ(browser->Opened().size(), 1u);
    EXPECT_TRUE(HeadlessBrowser::IsSignInPage(browser->Opened()[0]));
}

TEST_F(HeadlessBrowserTest, AnyOtherAddressIsOnlyKept) {
    // Right host and a token in the query, but another path: that alone must not count as sign-in.
    const std::string elsewhere = "https://" + server().SnsHost() + "/other?oauth_token=x";
    for (const std::string& address : {elsewhere, std::string("https://store.example/app")}) {
        EXPECT_FALSE(HeadlessBrowser::IsSignInPage(address)) << address;
        browser->OpenURL(address);
    }
    Frames(10);
    EXPECT_EQ(browser->Opened().size(), 2u);
    EXPECT_FALSE(link().IsLinked());
}

}  // namespace HeadlessBrowserTests
}  // namespace
