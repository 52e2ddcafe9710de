/*
 * Checks the busy sign, which is driven through static calls on a shared instance, and the similar
 * download sign. A show takes effect at once, while a hide waits a number of frames and is dropped
 * if a show comes first. The timing tests run frames one at a time and record the state after each
 * as a plus or a minus. The rest cover the centred mode, the touch receiver and the three team
 * characters with their own canvas and animation.
 */
#include "ui/widgets/LoadingSign.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "support/EngineFixture.h"
#include "ui/common/DownloadSignTemplate.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/widgets/DownloadSign.h"

namespace UITests {
namespace {
namespace LoadingSignTests {

using Brevant::UI::DownloadSign;
using Brevant::UI::LoadingSign;
using Mode = LoadingSign::DisplayMode;

// The busy sign as the start-up makes and initialises it, waiting three frames before a hide.
class LoadingSignTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The sign has to be built before Instance is asked for it.
        Engine::Template("LoadingSign", Brevant::UI::LoadingSignTemplate::Build).Instantiate();
        sign = LoadingSign::Instance();
        sign->Init();
        // With a wait of 3, a hide leaves the sign on after frames 1 and 2 and off after frame 3,
        // so four frames read "++--".
        sign->dispOffWaitSync = 3;
    }

    // Whether the sign was on at the end of each of `count` frames.
    static std::string framesShown(int count) {
        std::string shown;
        for (int frame = 0; frame < count; ++frame) {
            Frames(1);
            shown += LoadingSign::IsEnabled() ? '+' : '-';
        }
        return shown;
    }

    Engine::Ref<LoadingSign> sign;
};

TEST_F(LoadingSignTest, StartsHiddenAboveThePopupsAndTheCurtainWithItsAnimationOff) {
    EXPECT_FALSE(LoadingSign::IsEnabled());
    // The animation is switched together with the sign, so it does not run while nothing is shown.
    EXPECT_FALSE(sign->animator->Enabled());
    EXPECT_EQ(sign->canvas->SortingOrder(), LoadingSign::SortingOrder);
    LoadingSign::SetEnable(true);
    EXPECT_TRUE(LoadingSign::IsEnabled()) << "a show comes at once";
    EXPECT_TRUE(sign->animator->Enabled());
}

TEST_F(LoadingSignTest, AShowWithinTheWaitAfterAHideKeepsTheSignOnWithoutAGap) {
    LoadingSign::SetEnable(true);
    LoadingSign::SetEnable(false);
    EXPECT_EQ(framesShown(2), "++");
    // Comes after two of the three frames, just before the hide would act. The six frames that
    // follow outlast the old wait and show that it was dropped.
    LoadingSign::SetEnable(true);
    EXPECT_EQ(framesShown(6), "++++++");
    LoadingSign::SetEnable(false);
    // Had the two frames already waited been kept, the sign would go off after the first frame
    // here.
    EXPECT_EQ(framesShown(4), "++--") << "the wait starts afresh after the show";
}

TEST_F(LoadingSignTest, TwoHidesMakeOnePendingHideCountedFromTheFirst) {
    LoadingSign::SetEnable(true);
    LoadingSign::SetEnable(false);
    Frames(1);
    LoadingSign::SetEnable(false);
    // The second hide joins the first, which has one frame behind it, so the sign goes off on the
    // second frame recorded. A wait begun anew would read "++---".
    EXPECT_EQ(framesShown(5), "+----");
}

TEST_F(LoadingSignTest, WithNoFramesToWaitAHideTakesEffectInTheCallEveryTime) {
    sign->dispOffWaitSync = 0;
    // The second round shows that an immediate hide leaves nothing behind that would block the
    // next one.
    for (int round = 0; round < 2; ++round) {
        LoadingSign::SetEnable(true);
        LoadingSign::SetEnable(false);
        EXPECT_FALSE(LoadingSign::IsEnabled()) << round;
    }
}

TEST_F(LoadingSignTest, AHideStoppedWithItsObjectIsNoLongerPending) {
    LoadingSign::SetEnable(true);
    LoadingSign::SetEnable(false);
    // Switching the object off stops the wait. If the sign still believed a hide was pending, the
    // next hide would join a wait that no longer runs and the sign would stay on.
    sign->GetSceneObject()->SetActive(false);
    sign->GetSceneObject()->SetActive(true);
    LoadingSign::SetEnable(false);
    EXPECT_EQ(framesShown(4), "++--");
}

TEST_F(LoadingSignTest, CentringTwiceRemembersTheCornerOnceAndTheDefaultModeGoesBackToIt) {
    const Engine::Vec2 corner = sign->rectLoading->AnchoredPosition();
    LoadingSign::SetMode(Mode::Center);
    // If this second call stored the position again, it would store the centre, and the default
    // mode could not find its way back to the corner.
    LoadingSign::SetMode(Mode::Center);
    EXPECT_EQ(sign->rectLoading->AnchoredPosition(), (Engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(sign->rectLoading->AnchorMin(), (Engine::Vec2{0.5f, 0.5f}));
    LoadingSign::SetMode(Mode::Default);
    EXPECT_EQ(sign->rectLoading->AnchoredPosition(), corner);
    EXPECT_EQ(sign->rectLoading->AnchorMin(), (Engine::Vec2{1.0f, 0.0f}));
    EXPECT_EQ(sign->rectLoading->AnchorMax(), (Engine::Vec2{1.0f, 0.0f}));
}

TEST_F(LoadingSignTest, TheTouchReceiverIsSwitchedOnRequest) {
    LoadingSign::SetEnableRaycaster(false);
    EXPECT_FALSE(sign->raycaster->Enabled());
    LoadingSign::SetEnableRaycaster(true);
    EXPECT_TRUE(sign->raycaster->Enabled());
}

TEST_F(LoadingSignTest, TheTeamCharactersShowWithTheirAnimationFromItsStartAndHideAgain) {
    // Reads the three ids anew on each call, in the order left, centre, right.
    const auto faces = [this] {
        const auto& view = sign->tumbleonController->view;
        return std::vector<std::int64_t>{view->leftTumbleon->CurrentObjectId(),
                                         view->centerTumbleon->CurrentObjectId(),
                                         view->rightTumbleon->CurrentObjectId()};
    };
    EXPECT_FALSE(sign->tumbleonAnim->Enabled()) << "hidden from the start";
    // The 0 in the middle makes the team incomplete, so even 101 and 209 are not filled in, but
    // the animation and the canvas still come on.
    LoadingSign::DisplayTumbleon(101, 0, 209);
    EXPECT_EQ(faces(), (std::vector<std::int64_t>{0, 0, 0})) << "a team short of a member fills nothing";
    EXPECT_TRUE(sign->tumbleonAnim->Enabled());
    EXPECT_TRUE(sign->tumbleonCanvas->Enabled());

    LoadingSign::DisplayTumbleon(101, 205, 402);
    EXPECT_EQ(faces(), (std::vector<std::int64_t>{101, 205, 402}));
    // Lets the animation move past its start, so that the time of 0 checked after the second show
    // proves a restart.
    Frames(20);
    EXPECT_GT(sign->tumbleonAnim->GetCurrentState(0).normalizedTime, 0.2f);
    // Showing again while shown only refills and restarts: a canvas switched off by hand stays off.
    sign->tumbleonCanvas->SetEnabled(false);
    LoadingSign::DisplayTumbleon(102, 206, 401);
    EXPECT_EQ(faces(), (std::vector<std::int64_t>{102, 206, 401}));
    EXPECT_TRUE(sign->tumbleonAnim->GetCurrentState(0).IsName(LoadingSign::TumbleonState));
    EXPECT_FLOAT_EQ(sign->tumbleonAnim->GetCurrentState(0).normalizedTime, 0.0f);
    EXPECT_FALSE(sign->tumbleonCanvas->Enabled());

    // Switched on again so that the hide has something to turn off; otherwise the canvas check
    // below would pass without it.
    sign->tumbleonCanvas->SetEnabled(true);
    LoadingSign::HideTumbleon();
    EXPECT_FALSE(sign->tumbleonAnim->Enabled());
    EXPECT_FALSE(sign->tumbleonCanvas->Enabled());
    EXPECT_FALSE(sign->tumbleonController->view->centerTumbleon->Image()->Enabled());
}

TEST_F(LoadingSignTest, TheDownloadSignStartsHiddenAndHidesAfterItsWait) {
    Engine::Template("Downloading", Brevant::UI::DownloadSignTemplate::Build).Instantiate();
    Engine::Ref<DownloadSign> download = DownloadSign::Instance();
    EXPECT_FALSE(download->canvas->Enabled());
    EXPECT_FALSE(download->Enabled());
    EXPECT_EQ(download->canvas->SortingOrder(), LoadingSign::SortingOrder);
    DownloadSign::SetEnable(true);
    EXPECT_TRUE(download->canvas->Enabled());
    DownloadSign::SetEnable(false);
    Frames(1);
    // The second hide does not push the first one back: the sign is off three frames after the
    // first, only two after this one.
    DownloadSign::SetEnable(false);
    Frames(2);
    EXPECT_FALSE(download->canvas->Enabled());
    DownloadSign::SetEnable(true);
    // Long enough for anything left of the second hide's wait to run out, so the sign would go off
    // here if the show had not stopped it.
    Frames(3);
    EXPECT_TRUE(download->canvas->Enabled()) << "a show stops every wait under way";
    EXPECT_TRUE(download->animator->Enabled());
}

}  // namespace LoadingSignTests
}  // namespace
}  // namespace UITests
