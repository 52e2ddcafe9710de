/*
 * Checks how the tutorial help and the boost item animation hold the puzzle while a dialog is up.
 * SetUp replaces the request that opens the dialog with one that counts the call and keeps its
 * quit callback, so a dialog stays open until the test calls `answer`. The tests then compare the
 * clock, the pause button and the tap cover before and after that call. The clock and the open
 * flags are static and outlast the panel, so the fixture sets or resets them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/PlayerRequests.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "puzzle/view/UIPuzzleBoostItemViewAnim.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "support/EngineFixture.h"
#include "support/TestCatalogs.h"

namespace {
namespace PuzzleMissionTutorialViewTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::App::ClientData::Tutorial;
using Popup = Brevant::App::ClientData::TutorialPopup;

// The help panel over a display, with a tutorial dialog that stays up until the test answers it.
class PuzzleMissionTutorialViewTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalogs.emplace(std::string(BREVANT_CONTENT_DIR) + "/streaming/locales");
        PlayerRequests::Current().openTutorialHelp = [this](bool, auto, std::function<void()> onQuit) {
            ++dialogs;
            // Kept instead of run, which leaves the dialog open. `answer` is empty until a dialog
            // has been asked for, and calling it then would throw.
            answer = std::move(onQuit);
        };
        hud = Engine::SceneObject::Create("UIGameMain")->AddComponent<UIGameMain>();
        panel.uiGameMain = hud;
        panel.ClearRecheck = [this] { ++rechecks; };
        panel.objShuffletutorial = Engine::SceneObject::Create("Shuffle");
        panel.textDescription = Engine::SceneObject::Create("Text")->AddComponent<Engine::TextWidget>();
        // A known starting point: the tests read a stopped clock as the work of the help panel.
        Timer::SetIsTimerUpdate(true);
    }
    void TearDown() override {
        // An open flag left over from one test could make the next test's click on the help look
        // like a second dialog.
        PuzzleMissionTutorialView::SetIsOpen(false);
        Tutorial::SetIsOpend(false);
        catalogs.reset();
        EngineFixture::TearDown();
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    PuzzleMissionTutorialView panel;
    UIGameMain* hud = nullptr;
    std::function<void()> answer;
    int dialogs = 0;
    int rechecks = 0;
};

TEST_F(PuzzleMissionTutorialViewTest, TheHelpHoldsTheClockAndThePauseUntilTheDialogIsReadThenRechecks) {
    panel.SetUI(Popup::PazzleLongChain);
    EXPECT_TRUE(panel.objShuffletutorial->ActiveSelf()) << "the long-chain step shows the shuffle hint";
    panel.OnClickHelp();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(PuzzleMissionTutorialView::IsOpen());
    EXPECT_FALSE(Timer::IsTimerUpdate());
    EXPECT_FALSE(hud->IsPauseBtnEnable());
    // The second click comes while the first dialog is unanswered, so the count stays at 1 and the
    // kept callback is still the first dialog's.
    panel.OnClickHelp();
    EXPECT_EQ(dialogs, 1) << "one dialog at a time";
    answer();
    EXPECT_TRUE(Timer::IsTimerUpdate());
    EXPECT_TRUE(hud->IsPauseBtnEnable());
    EXPECT_EQ(rechecks, 1);
    EXPECT_FALSE(PuzzleMissionTutorialView::IsOpen());
    panel.SetUI(Popup::PazzulTap);
    EXPECT_FALSE(panel.objShuffletutorial->ActiveSelf());
}

TEST_F(PuzzleMissionTutorialViewTest, TheHelpIsRefusedWhileThePausePopupIsOpenOrTheLeadersSkillStarts) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> refusals = {
        {"the pause popup open", [](bool on) { PuzzlePopupFlags::SetPauseOpened(on); }},
        {"the leader's skill starting", [this](bool on) { hud->SetIsSkillBoot(on); }},
    };
    // Each condition is switched off again at the end of its pass, so the second refusal is tested
    // by itself. The running clock shows that a refused click stops nothing.
    for (const auto& [name, set] : refusals) {
        SCOPED_TRACE(name);
        set(true);
        panel.OnClickHelp();
        EXPECT_EQ(dialogs, 0);
        EXPECT_TRUE(Timer::IsTimerUpdate());
        set(false);
    }
}

TEST_F(PuzzleMissionTutorialViewTest, TheBoostItemAnimationHoldsTouchesUntilItsDialogIsRead) {
    auto* anim = Engine::SceneObject::Create("BoostItems")->AddComponent<UIPuzzleBoostItemViewAnim>();
    anim->objTapCover = Engine::SceneObject::Create("TapCover");
    // Hidden first, so that seeing it active after OnStartAnim proves the animation turned it on.
    anim->objTapCover->SetActive(false);
    anim->OnStartAnim();
    EXPECT_TRUE(anim->objTapCover->ActiveSelf());
    // The end of the animation opens the dialog but does not lift the cover; that waits for the
    // quit callback, so touches stay blocked without a gap between the two.
    anim->OnEndAnim();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(anim->objTapCover->ActiveSelf());
    answer();
    EXPECT_FALSE(anim->objTapCover->ActiveSelf());
}

}  // namespace PuzzleMissionTutorialViewTests
}  // namespace
