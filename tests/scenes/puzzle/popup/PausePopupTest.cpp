/*
 * Opens the pause popup over various missions and checks its mission list, the contents of a row
 * and its hold on the time scale. Whether the list shows depends on the mission given to the
 * popup, while a stage mission's row also needs that mission registered as the current music
 * mission in MissionMng. The registry and the time scale are shared by the whole process, so
 * TearDown puts both back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "puzzle/view/popup/UIPopupPauseMissionItem.h"
#include "scenes/puzzle/popup/PuzzlePopupFixture.h"

namespace {
namespace PausePopupTests {

using Brevant::Scenes::Puzzle::MissionItemBase;
using Brevant::Scenes::Puzzle::MissionMng;
using Brevant::Scenes::Puzzle::UIPopupPause;
using Brevant::Scenes::Puzzle::UIPopupPauseMissionItem;
using EActionType = MissionItemBase::EActionType;
using Mode = Brevant::Define::GameDefine::GameMode;

// A tower mission as the popup reads it: its limitation, its three borders and its level.
class TowerMission : public MissionItemBase {
public:
    // Fixes the goal at 3000, so a row's text "Score {0}" reads "Score 3000". Only the progress,
    // the limitation and the level vary between tests.
    TowerMission(uint64_t current, bool withinLimitation, ClearLevel level)
        : MissionItemBase(7, EActionType::Score, "Score {0}", 3000, current, 0),
          withinLimitation(withinLimitation),
          level(level) {}
    bool IsSatisfyLimitation() const override { return withinLimitation; }
    // One border more than the row has markers, to show that the extra one is ignored. Against the
    // goal of 3000, the first two stand at 0.2 and 0.5.
    std::vector<uint64_t> ClearBorders() const override { return {600, 1500, 3000, 4000}; }
    ClearLevel CurrentLevel() const override { return level; }

    bool withinLimitation;
    ClearLevel level;
};

class PausePopupTest : public PuzzlePopupTests::PuzzlePopupFixture {
protected:
    // A popup left open by a test may have stopped the time, and a scale of 0 would carry over
    // into later tests. Both resets come before the base fixture takes the scene down.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        MissionMng::Instance().UnRegisterAllMissionData();
        PuzzlePopupFixture::TearDown();
    }
    // A null mission is allowed and gives a popup without a list. Both callbacks are null, so the
    // popup's buttons must work without them.
    static UIPopupPause* open(const MissionItemBase* mission, Mode mode) {
        UIPopupPause* popup = UIPopupPause::Create(mission, mode, nullptr, nullptr);
        Frames(30);
        return popup;
    }
    // Looks at the list's root, not at its rows: a list can be shown and still be empty, as one
    // case below expects.
    static bool listShown(const UIPopupPause& popup) { return popup.view->missionListRoot->GetSceneObject()->ActiveSelf(); }
    static bool shown(const Engine::Component* part) { return part->GetSceneObject()->ActiveSelf(); }
};

TEST_F(PausePopupTest, TheMissionListFollowsTheModeAndTheMission) {
    auto music = std::make_shared<MissionItemBase>(3, EActionType::Score, "Reach the score", 5000, 1234, 0);
    struct Case {
        const char* name;
        std::shared_ptr<MissionItemBase> mission;
        Mode mode;
        bool registered;
        bool list;
        size_t rows;
    };
    // List and rows are checked apart. The first case registers a music mission but passes none,
    // and the list stays hidden, so the registry alone does not show it. The second passes a
    // mission without registering it and gets a list with no row. For a tower mission the
    // limitation decides.
    const Case cases[] = {
        {"no mission", nullptr, Mode::Mission, true, false, 0},
        {"a stage without a current music mission", music, Mode::Mission, false, true, 0},
        {"a stage mission", music, Mode::Mission, true, true, 1},
        {"a tower mission outside its limitation", std::make_shared<TowerMission>(100, false, MissionItemBase::ClearLevel::None),
         Mode::Tower, true, false, 0},
        {"a tower mission within it", std::make_shared<TowerMission>(100, true, MissionItemBase::ClearLevel::None),
         Mode::Tower, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case registered. Otherwise the unregistered case could find a
        // mission and show a row.
        MissionMng::Instance().UnRegisterAllMissionData();
        if (c.registered) {
            MissionMng::Instance().RegisterMissionData(music);
            MissionMng::SetMusicMissionKey(music->Key());
        }
        UIPopupPause* popup = open(c.mission.get(), c.mode);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(listShown(*popup), c.list);
        EXPECT_EQ(popup->view->Rows().size(), c.rows);
        // Dismisses this popup before the next case opens its own.
        popup->Frame()->ButtonYes().Press();
        Frames(30);
    }
}

TEST_F(PausePopupTest, ARowShowsBothNumbersUntilItsMaximumAndThenOnlyTheClearMark) {
    auto running = std::make_shared<MissionItemBase>(3, EActionType::Score, "Reach the score", 5000, 1234, 0);
    MissionMng::Instance().RegisterMissionData(running);
    MissionMng::SetMusicMissionKey(running->Key());
    UIPopupPause* popup = open(running.get(), Mode::Mission);
    ASSERT_NE(popup, nullptr);
    const UIPopupPauseMissionItem& row = *popup->view->Rows().at(0);
    EXPECT_EQ(row.missionInfo->Text(), "Reach the score");
    EXPECT_EQ(row.progress->Text(), "1,234/5,000");
    EXPECT_TRUE(shown(row.progressSlider.Get()));
    // The slider takes the plain ratio of progress to goal, 1234 / 5000 = 0.2468, with no rounding
    // to steps.
    EXPECT_FLOAT_EQ(row.progressSlider->NormalizedValue(), 1234.0f / 5000.0f);
    EXPECT_FALSE(shown(row.clearMark.Get()));
    EXPECT_FALSE(row.objTowerBlock->ActiveSelf());
    popup->Frame()->ButtonYes().Press();
    Frames(30);

    // Progress equal to the goal counts as reached: at 3000 of 3000 the numbers and the slider
    // give way to the clear mark.
    TowerMission reached(3000, true, MissionItemBase::ClearLevel::Third);
    popup = open(&reached, Mode::Tower);
    ASSERT_NE(popup, nullptr);
    const UIPopupPauseMissionItem& tower = *popup->view->Rows().at(0);
    EXPECT_EQ(tower.missionInfo->Text(), "Score 3000");
    EXPECT_TRUE(shown(tower.clearMark.Get()));
    EXPECT_FALSE(shown(tower.progressSlider.Get()));
    EXPECT_FALSE(shown(tower.progress.Get()));
    EXPECT_TRUE(tower.objTowerBlock->ActiveSelf());
    ASSERT_EQ(tower.sliderStep.size(), 3u) << "a fourth border finds no marker and is left alone";
    EXPECT_FLOAT_EQ(tower.sliderStep[0]->NormalizedValue(), 0.2f);
    EXPECT_FLOAT_EQ(tower.sliderStep[1]->NormalizedValue(), 0.5f);
    // The picture is picked by level, so Third uses index 3 and index 0 is left for no level.
    EXPECT_EQ(tower.sliderImage->GetSprite(), tower.sliderColor[3]);
}

TEST_F(PausePopupTest, AFillLevelPastThePicturesLeavesTheFillAsItIs) {
    TowerMission mission(100, true, MissionItemBase::ClearLevel::First);
    UIPopupPause* popup = open(&mission, Mode::Tower);
    ASSERT_NE(popup, nullptr);
    UIPopupPauseMissionItem& row = *popup->view->Rows().at(0);
    const auto before = row.sliderImage->GetSprite();
    EXPECT_EQ(before, row.sliderColor[1]);
    // The size is the first index past the end, and -1 lies below the start. Both must leave the
    // picture chosen for level First untouched.
    row.SetGageColor(static_cast<int32_t>(row.sliderColor.size()));
    row.SetGageColor(-1);
    EXPECT_EQ(row.sliderImage->GetSprite(), before);
}

TEST_F(PausePopupTest, APopupGoneWhileOpenGivesTheTimeBack) {
    UIPopupPause* popup = open(nullptr, Mode::Mission);
    ASSERT_NE(popup, nullptr);
    // Marking the popup as opened is what stops the time, as the next check shows.
    UIPopupPause::SetIsOpened(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Layer()->ClosePopupAll();
    // The frame is destroyed without either button being pressed. The popup must then clear
    // Current and the opened state by itself and restore the time scale, or the game would stay
    // frozen.
    Engine::Destroy(popup->Frame()->GetSceneObject());
    Frames(2);
    EXPECT_EQ(UIPopupPause::Current(), nullptr);
    EXPECT_FALSE(UIPopupPause::IsOpened());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(PausePopupTest, AMissingTemplateMakesNoPopup) {
    Engine::Destroy(Engine::SceneObject::Find("PuzzlePopupAssets"));
    Frames(1);
    EXPECT_EQ(UIPopupPause::Create(nullptr, Mode::Mission, nullptr, nullptr), nullptr);
    // A failed creation must not leave the time stopped, since there would be no popup to start it
    // again.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace PausePopupTests
}  // namespace
