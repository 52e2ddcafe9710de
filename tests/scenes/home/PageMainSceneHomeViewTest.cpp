#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/PageHomeBannerListPrefab.h"
#include "scenes/home/PageMainSceneHomeBannerView.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace {
namespace HomeViewTests {

using namespace ::HomeTests;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Home::PageHomeBannerListPrefab;
using Brevant::Scenes::Home::PageMainSceneHomeBannerView;
using Brevant::Scenes::Home::PageMainSceneHomeView;
using Brevant::UI::UIPopupWebviewController;

constexpr float kFrame = 1.0f / 60.0f;

bool visible(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

void frames(int count) {
    Engine::Loop::StepFrames(count, kFrame);
}

// Home's page once the visit's data is there: its view and carousel, drawn from the page's template.
class PageMainSceneHomeViewTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        config("release_EventMode", "15");
        config("release_ScoreMode", "10");
    }
    PageMainSceneHomeView& page(const Json& changes = Json::object()) {
        visit(changes);
        SceneHomeController* home = visitedHome();
        EXPECT_NE(home, nullptr);
        return *home->pageController->view;
    }
    static std::vector<Json> banners(int count) {
        std::vector<Json> list;
        for (int i = 0; i < count; ++i) {
            list.push_back({{"noticeId", 100 + i}, {"bannerAssetBundleId", "banner_" + std::to_string(i)}, {"priority", i}});
        }
        return list;
    }
    static int highlightedDot(const PageMainSceneHomeBannerView& carousel) {
        return carousel.transIconOn->GetSiblingIndex();
    }
    static int dots(const PageMainSceneHomeBannerView& carousel) { return carousel.transGridIcon->ChildCount(); }
    // Frames until the carousel has moved on by itself and come to rest again.
    static void nextAdvance(const PageMainSceneHomeBannerView& carousel) {
        const int before = carousel.centerBanner->GetCenterNo();
        ASSERT_TRUE(until([&] { return carousel.centerBanner->GetIsCentering(); }, 600)) << "from banner " << before;
        ASSERT_TRUE(until([&] { return !carousel.centerBanner->GetIsCentering(); }, 600));
    }
};

TEST_F(PageMainSceneHomeViewTest, ThePresentBadgeCountsToNinetyNineThenSaysNinetyNinePlusAndHidesAtNone) {
    PageMainSceneHomeView& view = page();
    const struct {
        std::int32_t count;
        bool shown;
        const char* text;
    } cases[] = {{0, false, nullptr}, {1, true, "1"}, {99, true, "99"}, {100, true, "99+"}, {2500, true, "99+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        view.SetUIPresent(c.count);
        EXPECT_EQ(visible(view.objPresentBadge), c.shown);
        if (c.text) {
            EXPECT_EQ(view.textPresentBadge->Text(), c.text);
        }
    }
    view.SetUIPresent(0);
    view.SetUIPresentAddCount(2);
    EXPECT_TRUE(visible(view.objPresentBadge)) << "what a popup adds always shows";
    EXPECT_EQ(view.textPresentBadge->Text(), "2");
    view.SetUIPresentAddCount(98);
    EXPECT_EQ(view.textPresentBadge->Text(), "99+");
    EXPECT_EQ(view.PresentCount(), 100);
}

TEST_F(PageMainSceneHomeViewTest, TheBoostShowsItsPercentageAndNoBoostTheIdleSupportIcon) {
    PageMainSceneHomeView& view = page({{"cheeringBoost", {{"totalBoost", 10}}}});
    EXPECT_EQ(view.textExpBoost->Text(), "Exp 10% UP");
    EXPECT_TRUE(visible(view.objExpBoostBg) && visible(view.objIconSupporting) && visible(view.objSupportEffect));
    EXPECT_FALSE(visible(view.objIconSupport));
    view.SetUIExpBoost(12.5f);
    EXPECT_EQ(view.textExpBoost->Text(), "Exp 12.5% UP");
    view.SetUIExpBoost(0.0f);
    EXPECT_FALSE(visible(view.objExpBoostBg) || visible(view.objIconSupporting) || visible(view.objSupportEffect));
    EXPECT_TRUE(visible(view.objIconSupport));
}

TEST_F(PageMainSceneHomeViewTest, TheBeginnersCommentFollowsTheStarBandsAndGoesAtFifty) {
    PageMainSceneHomeView& view = page();
    const struct {
        std::int32_t stars;
        const char* key;
    } cases[] = {{0, "SceneHome_0008"},  {4, "SceneHome_0008"},  {5, "SceneHome_0009"},  {9, "SceneHome_0009"},
                 {10, "SceneHome_0010"}, {20, "SceneHome_0011"}, {30, "SceneHome_0012"}, {39, "SceneHome_0012"},
                 {40, "SceneHome_0013"}, {49, "SceneHome_0013"}, {50, nullptr},          {120, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        data().User().Star = c.stars;
        view.GetBeginnerComment();
        EXPECT_EQ(visible(view.objBeginnerBlock), c.key != nullptr);
        EXPECT_EQ(view.textBeginner->Text(), c.key ? LocalizeUtil::GetString(c.key) : std::string());
        if (c.key) {
            EXPECT_NE(view.textBeginner->Text(), c.key) << "the catalog has the comment";
        }
    }
}

TEST_F(PageMainSceneHomeViewTest, TheEventPanelIsLockedBelowItsStarsClosedWithoutAnEventAndOpenOtherwise) {
    PageMainSceneHomeView& view = page();
    PageMainSceneHomeView::ClassDataStageMode stage;
    stage.EventLimit = "12月31日 23:00 まで";
    const struct {
        bool open;
        std::int32_t stars;
        bool chance;
        bool locked, unlocked, closed, off, pressable, chanceShown;
    } cases[] = {
        // An event that has finished still shows its panel: below the release it is locked.
        {true, 14, false, true, false, false, true, false, false},
        {true, 15, true, false, true, false, false, true, true},
        {false, 40, true, false, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", stars " << c.stars);
        data().User().Star = c.stars;
        stage.IsOpenEvent = c.open;
        stage.isChanceTime = c.chance;
        view.SetUIStageImage(stage);
        EXPECT_EQ(visible(view.objBeginnerEvent), c.locked);
        EXPECT_EQ(visible(view.objNoBeginnerEvent), c.unlocked);
        EXPECT_EQ(visible(view.objCloseEvent), c.closed);
        EXPECT_EQ(visible(view.objButtonEventOff), c.off);
        EXPECT_EQ(view.buttonEvent->Interactable(), c.pressable);
        EXPECT_EQ(visible(view.objChanseTime), c.chanceShown);
        EXPECT_EQ(view.textEventLimit->Text(), stage.EventLimit);
        EXPECT_EQ(view.textOpenStarEvent->Text(), LocalizeUtil::GetString("SceneHome_0007", 15));
    }
}

TEST_F(PageMainSceneHomeViewTest, TheScorePanelIsLockedAndGreyBelowItsStars) {
    for (const std::int32_t stars : {9, 10}) {
        SCOPED_TRACE(stars);
        logIn(stars);
        PageMainSceneHomeView& view = page();
        const bool locked = stars < 10;
        EXPECT_EQ(visible(view.objBeginnerMission), locked);
        EXPECT_EQ(visible(view.objNoBeginnerMission), !locked);
        EXPECT_EQ(view.buttonMission->Interactable(), !locked);
        for (const auto& image : view.imageScoreButtonText) {
            EXPECT_EQ(image->GetColor().r < 1.0f, locked);
        }
        EXPECT_EQ(view.textOpenStarScore->Text(), "<size=30>★</size><size=36>10</size>で解放");
    }
}

TEST_F(PageMainSceneHomeViewTest, TheBeginnersArrowHidesTheTreasureBoxWhichShowsOnlyWithATreasure) {
    PageMainSceneHomeView& view = page({{"isHoldingMissionTreasure", true}});
    ASSERT_TRUE(view.UI().isMissionTresure);
    EXPECT_TRUE(visible(view.objBeginnerMissionArrow)) << "past the tutorial with no stars";
    EXPECT_FALSE(visible(view.objMissionTresureBox));
    view.SetActiveBeginnerArrowMission(false);
    EXPECT_TRUE(visible(view.objMissionTresureBox));
    EXPECT_EQ(view.textMissionTresureNum->Text(), "11");

    logIn(5);
    PageMainSceneHomeView& later = page();
    EXPECT_FALSE(visible(later.objBeginnerMissionArrow)) << "five stars are past the beginner";
    EXPECT_FALSE(visible(later.objMissionTresureBox)) << "no treasure held";
}

// One button per running mini event from Home's own template, each pressed through the same handler:
// here the event has ended, which the button says before it returns to the title.
TEST_F(PageMainSceneHomeViewTest, EachMiniEventGetsAButtonThatGoesToTheMiniEventsHandler) {
    PageMainSceneHomeView& view = page();
    const int before = view.miniEventRoot->ChildCount();
    view.SetUIMiniEvent(PageMainSceneHomeView::ClassDataMiniEvent{{7, 8}});
    ASSERT_EQ(view.miniEventRoot->ChildCount(), before + 2);
    view.SetUIMiniEvent(std::nullopt);
    EXPECT_EQ(view.miniEventRoot->ChildCount(), before + 2) << "no event, no change";
    auto* button = view.miniEventRoot->GetChild(before + 1)->GetSceneObject()->GetComponent<Brevant::UI::UIButton>();
    ASSERT_NE(button, nullptr);
    button->Clicked.Emit();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), testing::ElementsAre(LocalizeUtil::GetString("SceneHome_0026")));
}

// The blocks wait collapsed, grow each after its own delay, and the bars fill by equal steps a frame over
// the bars' duration before they and their texts are set to the team's own numbers.
TEST_F(PageMainSceneHomeViewTest, TheEntranceGrowsTheBlocksAndStepsTheBarsToTheTeamsNumbers) {
    PageMainSceneHomeView& view = page();
    ASSERT_EQ(view.sliderMemberScore.size(), 3u);
    PageMainSceneHomeView::ClassDataChara team;
    team.ListLv = {12, 3, 40};
    team.ListExpProgress = {0.5f, 1.0f, 0.25f};
    team.ListExpText = {"50/100", "MAX", "10/40"};
    for (const auto& block : view.objViewAnimBlockScale) {
        block->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    for (const auto& bar : view.sliderMemberScore) {
        bar->SetValue(0.0f);
    }
    view.SetUIChara(team);
    view.StartViewAnim();
    EXPECT_EQ(view.textMemberLv[0]->Text(), "Lv12");
    EXPECT_EQ(view.textMemberLv[2]->Text(), "Lv40");
    ASSERT_TRUE(view.IsViewAnimSlider());
    const float duration = view.viewAnimData->viewAnimDataSlider.Duration;
    const int half = static_cast<int>(duration * 60.0f / 2.0f);
    frames(half);
    EXPECT_NEAR(view.sliderMemberScore[0]->Value(), 0.25f, 0.01f);
    EXPECT_NEAR(view.sliderMemberScore[2]->Value(), 0.125f, 0.01f);
    EXPECT_EQ(view.textMemberScore[0]->Text(), "") << "the texts come at the end";
    const auto& last = view.viewAnimData->viewAnimDataScale.back();
    if (half * kFrame < last.Delay) {
        EXPECT_EQ(view.objViewAnimBlockScale.back()->GetTransform()->LocalScale().x, 0.0f);
    }
    frames(static_cast<int>(duration * 60.0f));
    EXPECT_FALSE(view.IsViewAnimSlider());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(view.sliderMemberScore[i]->Value(), team.ListExpProgress[i]);
        EXPECT_EQ(view.textMemberScore[i]->Text(), team.ListExpText[i]);
    }
    frames(60);
    for (const auto& block : view.objViewAnimBlockScale) {
        EXPECT_FLOAT_EQ(block->GetTransform()->LocalScale().x, 1.0f) << block->Name();
        EXPECT_FLOAT_EQ(block->GetTransform()->LocalScale().y, 1.0f) << block->Name();
    }

    // The timer is never reset: a later start (a member changed) sets the new numbers in its next frame.
    team.ListExpProgress = {0.75f, 0.5f, 0.5f};
    team.ListExpText = {"75/100", "5/10", "20/40"};
    view.SetUIChara(team);
    view.StartViewAnim();
    frames(1);
    EXPECT_FALSE(view.IsViewAnimSlider());
    EXPECT_FLOAT_EQ(view.sliderMemberScore[0]->Value(), 0.75f);
    EXPECT_EQ(view.textMemberScore[1]->Text(), "5/10");
}

TEST_F(PageMainSceneHomeViewTest, WithoutBannersTheCarouselHasNoCellNoDotsAndNothingToAdvance) {
    PageMainSceneHomeView& view = page();
    const PageMainSceneHomeBannerView& carousel = *view.bannerView;
    EXPECT_EQ(carousel.BannerCount(), 0);
    EXPECT_FALSE(carousel.transGridIcon->GetSceneObject()->ActiveSelf());
    frames(static_cast<int>(carousel.fBannerChangeTimeSpan * 60.0f) * 2);
    EXPECT_FALSE(carousel.centerBanner->GetIsCentering());
    EXPECT_EQ(carousel.centerBanner->GetCenterNo(), 0);
}

TEST_F(PageMainSceneHomeViewTest, OneBannerHasOneDotAndItsAdvanceCentresItAgain) {
    PageMainSceneHomeView& view = page({{"homeBannerList", banners(1)}});
    const PageMainSceneHomeBannerView& carousel = *view.bannerView;
    ASSERT_EQ(carousel.BannerCount(), 1);
    EXPECT_TRUE(carousel.transGridIcon->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(dots(carousel), 1);
    nextAdvance(carousel);
    EXPECT_EQ(carousel.centerBanner->GetCenterNo(), 0);
    EXPECT_EQ(highlightedDot(carousel), 0);
    // Its picture is not on the device: the cell stays empty rather than showing a stand-in.
    const auto* cell = carousel.transGridBanner->GetChild(0)->GetSceneObject()->GetComponent<PageHomeBannerListPrefab>();
    EXPECT_FALSE(cell->imageBanner->Image()->Enabled());
}

TEST_F(PageMainSceneHomeViewTest, BannersAdvanceEveryTimeSpanWrapFromTheLastAndTheDotFollows) {
    PageMainSceneHomeView& view = page({{"homeBannerList", banners(3)}});
    const PageMainSceneHomeBannerView& carousel = *view.bannerView;
    ASSERT_EQ(carousel.BannerCount(), 3);
    EXPECT_EQ(dots(carousel), 3);
    for (const int expected : {1, 2, 0, 1}) {
        SCOPED_TRACE(expected);
        nextAdvance(carousel);
        EXPECT_EQ(carousel.centerBanner->GetCenterNo(), expected);
        EXPECT_EQ(highlightedDot(carousel), expected);
    }
    // The advance waits its whole time span at rest.
    int restFrames = 0;
    while (!carousel.centerBanner->GetIsCentering() && restFrames < 1000) {
        frames(1);
        ++restFrames;
    }
    EXPECT_NEAR(restFrames * kFrame, carousel.fBannerChangeTimeSpan, 2 * kFrame);
}

TEST_F(PageMainSceneHomeViewTest, ASwipeRestartsTheAdvanceTimerFromTheEndOfItsCentring) {
    PageMainSceneHomeView& view = page({{"homeBannerList", banners(3)}});
    PageMainSceneHomeBannerView& carousel = *view.bannerView;
    const float span = carousel.fBannerChangeTimeSpan;
    frames(static_cast<int>(span * 60.0f * 0.75f));
    ASSERT_GT(carousel.CalcTimeBanner(), span / 2);
    carousel.centerBanner->mouseDownStart();
    frames(1);
    EXPECT_FALSE(carousel.IsBanner());
    EXPECT_EQ(carousel.CalcTimeBanner(), 0.0f);
    // A short swipe toward the next banner moves exactly one.
    Engine::LayoutRect* strip = carousel.centerBanner->scrollRect->Content();
    strip->SetAnchoredPosition(strip->AnchoredPosition() + Engine::Vec2{-100.0f, 0.0f});
    carousel.centerBanner->mouseDownEnd();
    ASSERT_TRUE(until([&] { return !carousel.centerBanner->GetIsCentering(); }, 120));
    EXPECT_EQ(carousel.centerBanner->GetCenterNo(), 1);
    int restFrames = 0;
    while (!carousel.centerBanner->GetIsCentering() && restFrames < 1000) {
        frames(1);
        ++restFrames;
    }
    EXPECT_NEAR(restFrames * kFrame, span, 2 * kFrame) << "a whole span after the swipe's centring";
}

TEST_F(PageMainSceneHomeViewTest, ABannerTapOpensItsNoticeOnlyOnceTheTutorialHasEnded) {
    PageMainSceneHomeView& view = page({{"homeBannerList", banners(2)}});
    auto* cell = view.bannerView->transGridBanner->GetChild(1)->GetSceneObject()->GetComponent<PageHomeBannerListPrefab>();
    data().Tutorial().IsTutorialEnd = false;
    cell->OnClick();
    frames(2);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>().empty());
    data().Tutorial().IsTutorialEnd = true;
    cell->OnClick();
    const auto opened = Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->UrlType(), UIPopupWebviewController::URLType::NotificationDetail);
    EXPECT_EQ(opened.front()->NoticeId(), 101);
}

}  // namespace HomeViewTests
}  // namespace
