/*
 * Checks the tower event panel: its layouts and numbers, the gauge, the result routine, the
 * hand-over to the points panel, sharing and the step reward popup. Most tests build mission data
 * with mission(), pass it to SetUI and read the widget back; the routine and the gauge look depend
 * on that data, so SetUI comes first. The routine runs either skipped through runSkipped or in
 * real frame counts. The share tests place the panel under a touch canvas and install local
 * platform services, whose records they read afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "platform/attribution/AttributionService.h"
#include "platform/share/LocalShareSheet.h"
#include "platform/share/ShareSheet.h"
#include "scenes/result/events/EventWidgetsFixture.h"
#include "scenes/result/events/UIEventTower.h"
#include "scenes/result/events/UIPopupTowerClearRewardController.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupController.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::UIEventTower;
using Brevant::Scenes::GameResult::UIEventTowerEventPointView;
using Brevant::Scenes::GameResult::UIPopupTowerClearRewardController;
using ViewMode = UIEventTower::ViewMode;

class UIEventTowerTest : public EventWidgetsFixture {
protected:
    // A total mission with steps at 30, 60 and 100 that counted 40 of its 100 before the play.
    static UIEventTower::ClassData mission(std::int64_t base, std::int64_t result, std::int64_t bonus,
                                           std::optional<std::vector<std::int32_t>> cleared = std::nullopt) {
        UIEventTower::ClassData data;
        data.EventTitle = "Tower of Spring";
        data.Description = "スコア{0}を達成";
        data.ProgressMax = 100;
        data.ProgressStep = {30, 60, 100};
        data.isCondition = true;
        data.PeriodType = UIEventTower::Period::Total;
        data.OriginData.stage.progressBase = static_cast<std::int32_t>(base);
        data.OriginData.stage.missionProgress = static_cast<std::int32_t>(result);
        data.OriginData.stage.missionEffectValue = static_cast<std::int32_t>(bonus);
        // An absent list and an empty one are kept apart: the default nullopt stays unset, while
        // {} arrives as a list without steps.
        data.OriginData.stage.clearStepList = std::move(cleared);
        // ClearResult is the last listed step, so {1, 2} gives 2; an absent or empty list gives 0.
        // It reads the stored list because the parameter has been moved from.
        data.ClearResult = data.OriginData.stage.clearStepList && !data.OriginData.stage.clearStepList->empty()
                               ? data.OriginData.stage.clearStepList->back()
                               : 0;
        return data;
    }
    // Runs the result routine skipped, so that every wait is over in a frame.
    static bool runSkipped(UIEventTower* tower) {
        bool finished = false;
        // The skip comes before the start, so that the routine's first wait is already cut. Ten
        // frames cover the waits that still take one frame each.
        tower->SkipAnimation();
        tower->tweenProgress([&finished] { finished = true; });
        Frames(10);
        return finished;
    }
    static int effectsShown(const UIEventTower& tower) {
        int count = 0;
        // Null entries count as hidden, so the result is the number of step effects really on.
        for (const auto& effect : tower.objEffectStepIcon) {
            count += shown(effect) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UIEventTowerTest, ATeamOutsideTheLimitationShowsOnlyTheNoConditionLayout) {
    auto* tower = make<UIEventTower>("UIEventTower");
    ASSERT_NE(tower, nullptr);
    auto data = mission(40, 70, 5);
    // With isCondition false, SetUI fills only the condition text. Its goal is ProgressMax, 100,
    // put into the description's {0}.
    data.isCondition = false;
    tower->SetUI(data);
    EXPECT_FALSE(shown(tower->objNormal));
    EXPECT_TRUE(shown(tower->objNoCondition));
    EXPECT_EQ(text(tower->textMissionNameCondition), "スコア100を達成");
    EXPECT_EQ(text(tower->textResultValue), "") << "the numbers stay as the template has them";
}

TEST_F(UIEventTowerTest, TheNumbersAndTheGaugeFollowHowTheMissionCounts) {
    struct Case {
        UIEventTower::Period period;
        const char* resultValue;
        bool gauge;
    };
    // A total mission shows what this play added, 70 - 40 = 30, and has a gauge. A per-play
    // mission shows the full 70 and hides the gauge. The slider count is result plus bonus in
    // both: 70 + 1234 = 1,304.
    for (const Case& c : {Case{UIEventTower::Period::Total, "30", true}, Case{UIEventTower::Period::Play, "70", false}}) {
        auto* tower = make<UIEventTower>("UIEventTower");
        auto data = mission(40, 70, 1234);
        data.PeriodType = c.period;
        tower->SetUI(data);
        EXPECT_EQ(text(tower->textResultValue), c.resultValue);
        EXPECT_EQ(text(tower->textBonus), "+1,234");
        EXPECT_EQ(text(tower->textSliderProgressPlay), "1,304");
        EXPECT_EQ(text(tower->textSliderProgressMax), "/100");
        EXPECT_EQ(tower->sliderProgress->GetSceneObject()->ActiveSelf(), c.gauge);
        // No step was cleared here, so there is nothing to share.
        EXPECT_FALSE(shown(tower->objTwitterButton));
    }
}

TEST_F(UIEventTowerTest, TheGaugeRangeIsClampedAndAMissingLastTargetShowsItFull) {
    struct Case {
        std::int64_t max, base, result, bonus;
        float from, to;
    };
    // The range runs from base / max to (result + bonus) / max, each end held to at most 1: 40 /
    // 100 = 0.4 to (50 + 10) / 100 = 0.6, and 200 / 100 becomes 1. A max of 0 must give 1 at both
    // ends instead of a division by zero.
    for (const Case& c : {Case{100, 40, 50, 10, 0.4f, 0.6f}, Case{100, 150, 200, 0, 1.0f, 1.0f},
                          Case{100, 90, 200, 0, 0.9f, 1.0f}, Case{0, 0, 10, 0, 1.0f, 1.0f}}) {
        auto data = mission(c.base, c.result, c.bonus);
        data.ProgressMax = c.max;
        const auto [from, to] = data.GaugeRange();
        EXPECT_FLOAT_EQ(from, c.from) << c.max << " " << c.base;
        EXPECT_FLOAT_EQ(to, c.to) << c.max << " " << c.base;
        // The gauge sound plays only for a gauge that rises.
        EXPECT_EQ(from < to, c.to > c.from) << c.max << " " << c.base;
    }
}

TEST_F(UIEventTowerTest, WithoutALastTargetTheStepMarkersHide) {
    auto* tower = make<UIEventTower>("UIEventTower");
    auto data = mission(0, 10, 0);
    // A marker's place is its step divided by ProgressMax, so with 0 there is no place to put it.
    data.ProgressMax = 0;
    tower->SetUI(data);
    for (const auto& marker : tower->sliderStep) {
        EXPECT_FALSE(shown(marker));
    }
    auto placed = mission(0, 10, 0);
    tower = make<UIEventTower>("UIEventTower");
    tower->SetUI(placed);
    ASSERT_EQ(tower->sliderStep.size(), 3u);
    // The second marker sits at 60 / 100 of the gauge width, set through its anchor.
    EXPECT_FLOAT_EQ(Engine::LayoutRect::Ensure(tower->sliderStep[1].Get())->AnchorMin().x, 0.6f);
}

TEST_F(UIEventTowerTest, AMissionClearedBeforeThePlaySkipsTheRoutine) {
    auto* tower = make<UIEventTower>("UIEventTower");
    auto data = mission(100, 100, 0, std::vector<std::int32_t>{});
    // Step 3 was already reached before this play and the cleared list is empty, so the routine
    // has nothing new to show.
    data.OriginData.stage.baseStep = 3;
    tower->SetUI(data);
    bool finished = false;
    tower->tweenProgress([&finished] { finished = true; });
    // The callback must come inside the call itself; no frame has run yet.
    EXPECT_TRUE(finished) << "at once";
    // The long run proves that no block appears late, after the callback.
    Frames(200);
    EXPECT_FALSE(shown(tower->objResult));
    EXPECT_FALSE(shown(tower->objResultAll));
}

TEST_F(UIEventTowerTest, TheRoutineShowsItsBlocksAndTheStepEffectsOfTheLastClearedStep) {
    struct Case {
        std::optional<std::vector<std::int32_t>> cleared;
        int effects;
    };
    // The last entry decides, not the length of the list: {2} lights two effects just as {1, 2}
    // does. Without a list no effect lights.
    for (const Case& c : {Case{std::nullopt, 0}, Case{std::vector<std::int32_t>{1, 2}, 2},
                          Case{std::vector<std::int32_t>{2}, 2}, Case{std::vector<std::int32_t>{3}, 3}}) {
        auto* tower = make<UIEventTower>("UIEventTower");
        tower->SetUI(mission(10, 70, 0, c.cleared));
        ASSERT_TRUE(runSkipped(tower));
        EXPECT_TRUE(shown(tower->objResult) && shown(tower->objResultBonus) && shown(tower->objResultAll));
        EXPECT_EQ(effectsShown(*tower), c.effects);
        // The gauge must have reached its end even when skipped: 70 of 100, with no bonus.
        EXPECT_FLOAT_EQ(tower->sliderProgress->Value(), 0.7f);
    }
}

TEST_F(UIEventTowerTest, TheRoutineTakesAboutFourSecondsUnlessSkipped) {
    auto* tower = make<UIEventTower>("UIEventTower");
    tower->SetUI(mission(10, 70, 0, std::vector<std::int32_t>{1}));
    bool finished = false;
    tower->tweenProgress([&finished] { finished = true; });
    // These frames end after the first wait and before the second one is over, so just the first
    // block is on.
    Frames(45);
    EXPECT_TRUE(shown(tower->objResult));
    EXPECT_FALSE(shown(tower->objResultBonus)) << "the second half second";
    Frames(120);
    EXPECT_FALSE(finished) << "the clear effect holds for two seconds";
    EXPECT_TRUE(until([&finished] { return finished; }));
}

TEST_F(UIEventTowerTest, TheFillTakesTheLookOfTheHighestStepReached) {
    auto* tower = make<UIEventTower>("UIEventTower");
    auto texture = std::make_shared<Engine::Texture>(2, 2);
    // One sprite for each of the three steps; the cases below use the step's index to pick from
    // this list.
    for (int i = 0; i < 3; ++i) {
        tower->spriteGuage.push_back(Engine::Sprite::Whole(texture));
    }
    tower->SetUI(mission(0, 0, 0));
    struct Case {
        float progress;
        int sprite;
    };
    // Steps at 30, 60 and 100 of 100 change the look at 0.3, 0.6 and 1.0. Reaching a step exactly
    // counts, as 0.3 does; 0.1 is below the first and sets no sprite.
    for (const Case& c : {Case{0.1f, -1}, Case{0.3f, 0}, Case{0.65f, 1}, Case{1.0f, 2}}) {
        // Clearing the sprite first shows that a progress below the first step leaves it unset,
        // and keeps the previous case from passing for this one.
        tower->imageSlider->SetSprite(nullptr);
        tower->setProgressSlider(c.progress);
        const auto expected = c.sprite < 0 ? nullptr : tower->spriteGuage[static_cast<std::size_t>(c.sprite)];
        EXPECT_EQ(tower->imageSlider->GetSprite(), expected) << c.progress;
    }
}

TEST_F(UIEventTowerTest, MoveOutSwapsThePanelsAndTheSecondTakesThePointsAway) {
    auto* tower = make<UIEventTower>("UIEventTower");
    tower->SetUI(mission(0, 50, 0));
    UIEventTowerEventPointView::ClassData points;
    points.DeedBoxNum = 1;
    points.EventPoints = {{100, 1, 9001}};
    points.EventPointAll = 100;
    tower->SetUIEventPoint(points);
    bool movedIn = false;
    tower->MoveIn([&movedIn] { movedIn = true; });
    EXPECT_TRUE(tower->IsMoveIn);
    EXPECT_TRUE(until([&movedIn] { return movedIn; }));
    bool swapped = false;
    bool gone = false;
    // The first callback reports the swap to the points panel, the second the end of the whole
    // panel. The mode changes within the call, before any animation frame, so a further call
    // already sees the new mode.
    tower->MoveOut([&swapped] { swapped = true; }, [&gone] { gone = true; });
    EXPECT_EQ(tower->viewMode, ViewMode::EventPoint) << "at once";
    EXPECT_TRUE(until([&swapped] { return swapped; }));
    EXPECT_FALSE(tower->canvasGroup->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(tower->viewEventPoint->GetSceneObject()->ActiveSelf());
    // The total is the points panel's last block, so seeing it means the earlier stages have run.
    // The second callback must still be waiting then.
    EXPECT_TRUE(until([tower] { return shown(tower->viewEventPoint->objEventPointAll); }))
        << "the points panel's staged display runs";
    EXPECT_FALSE(gone);
    // In EventPoint mode the same method moves the points panel out and then calls the second
    // callback; the first is not needed and may be null.
    tower->MoveOut(nullptr, [&gone] { gone = true; });
    EXPECT_TRUE(until([&gone] { return gone; }));
}

// The tower panel on a touch canvas of its own, with the local share sheet and attribution service.
class UIEventTowerShareTest : public UIEventTowerTest {
protected:
    void SetUp() override {
        // The base SetUp registers the templates that the Load below depends on.
        UIEventTowerTest::SetUp();
        sheet = std::make_shared<Platform::LocalShareSheet>();
        Platform::ShareSheet::Install(sheet);
        attribution = std::make_shared<Platform::LocalAttributionService>();
        Platform::AttributionService::Install(attribution);
        Engine::SceneObject* page = Engine::SceneObject::Create("Page");
        Brevant::UI::ScreenCanvas::Add(*page);
        page->AddComponent<Engine::CanvasHitTest>();
        const auto made = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>("GameResult/UIEventTower");
        // Unlike make(), this instantiates under the page, because the touches must reach the
        // button through the canvas and hit test there.
        tower = made->Instantiate(page->GetTransform())->GetComponent<UIEventTower>();
    }
    // A finger down and up on the middle of the part; a click follows the button's release.
    static void tapOn(const Engine::SceneObject& part) {
        const auto corners = part.GetComponent<Engine::LayoutRect>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: x values of 100
        // and 300 give 200.
        const float x = (corners[0].x + corners[2].x) / 2.0f;
        const float y = (corners[0].y + corners[2].y) / 2.0f;
        Engine::Input::InjectTouchDown(0, x, y);
        // The frame in between lets the press be handled before the release arrives.
        Frames(1);
        Engine::Input::InjectTouchUp(0, x, y);
        Frames(30);
    }

    // Kept beside the installed references so that tests can read what was shared and counted.
    std::shared_ptr<Platform::LocalShareSheet> sheet;
    std::shared_ptr<Platform::LocalAttributionService> attribution;
    UIEventTower* tower = nullptr;
};

TEST_F(UIEventTowerShareTest, TheShareButtonOfTheLastStepPostsThePictureAndOnlyTheFirstShareIsCounted) {
    ASSERT_NE(tower, nullptr);
    // Step 3 is the last one, which is what brings up the share button.
    tower->SetUI(mission(60, 100, 0, std::vector<std::int32_t>{3}));
    ASSERT_TRUE(shown(tower->objTwitterButton));
    Frames(2);
    tapOn(*tower->objTwitterButton);
    ASSERT_EQ(sheet->Outbox().size(), 1u) << "the injected tap reached the share button";
    EXPECT_EQ(sheet->Outbox()[0].text.value_or(""), "Tower of Spring「スコア100を達成」をクリアしました！ #Brevant");
    EXPECT_FALSE(sheet->Outbox()[0].address);
    ASSERT_TRUE(sheet->Outbox()[0].picturePath);
    EXPECT_TRUE(tower->isShared);
    // Taken after the first share, so the comparison below covers the second tap alone: the outbox
    // grows to two while the event count stays.
    const std::size_t counted = attribution->Events().size();
    tapOn(*tower->objTwitterButton);
    EXPECT_EQ(sheet->Outbox().size(), 2u);
    EXPECT_EQ(attribution->Events().size(), counted) << "a second share sends no attribution event";
}

TEST_F(UIEventTowerTest, TheStepRewardPopupHasOneRowPerClearedStep) {
    using Row = UIPopupTowerClearRewardController::Row;
    Brevant::Data::TypeMap::MasterData::ItemMst gem;
    gem.itemMstId = 11;
    gem.itemName = "ジュエル";
    Row first;
    first.itemMst = gem;
    first.itemNum = 50;
    first.TargetNo = 1;
    // The copy shares the item, so amount and target number are what tell the rows apart.
    Row second = first;
    second.itemNum = 100;
    second.TargetNo = 2;
    bool closed = false;
    auto* popup = UIPopupTowerClearRewardController::Open([&closed] { closed = true; }, {first, second});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->view->rowsMade.size(), 2u);
    EXPECT_EQ(text(popup->view->rowsMade[0]->textTaraget), "目標1");
    EXPECT_EQ(text(popup->view->rowsMade[1]->textTaraget), "目標2");
    EXPECT_EQ(text(popup->view->rowsMade[1]->textItemNum), "100");
    EXPECT_EQ(text(popup->view->rowsMade[0]->textItemName), "ジュエル");
}

TEST_F(UIEventTowerTest, StepRewardRowsAreMadeForTheClearedStepsOnly) {
    // Steps count from 1, matching RewardId1 to RewardId3. Step 1 has an id but no table entry,
    // while 4 and 0 lie just beyond either end of the range.
    Brevant::App::ClientData::EventTowerMission tower;
    tower.RewardId1 = 1;
    tower.RewardId2 = 2;
    tower.RewardId3 = 3;
    // The reward table of this run is empty: no row without its reward, nothing out of the three.
    EXPECT_TRUE(UIPopupTowerClearRewardController::RowsFor(tower, {1, 4, 0}, {}).empty());
}

}  // namespace
}  // namespace ResultSceneTests
