/*
 * Exercises Tutorial with its bridges connected: the step increments and their progress report,
 * the help popups, the guard that lets one popup open at a time, and the first-view flags kept in
 * storage. The fixture replaces two PlayerRequests hooks, so a report lands in reports and is
 * answered at once as the answer member says, while a completion is only counted. Popups are found
 * through UIPopupHelp::Shown and driven by calling their click handlers directly. Tests of saved
 * state load Tutorial from KvsManager, the others construct it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/config/BridgeSources.h"
#include "player/PlayerRequests.h"
#include "player/tutorial/Tutorial.h"
#include "storage/StorageFixture.h"
#include "storage/kvs/KvsManager.h"
#include "support/TestCatalogs.h"
#include "ui/common/HelpPopupTemplate.h"
#include "ui/popup/UIPopupHelp.h"

namespace {
namespace TutorialTests {

using Brevant::App::ClientData::PlayerRequests;
using Brevant::App::ClientData::Tutorial;
using Brevant::Core::Manager::KvsManager;
using Brevant::UI::UIPopupHelp;
using Step = Tutorial::TutorialStep;
using Popup = Tutorial::TutorialPopup;

// How the server answers the progress report.
enum class Answer { Stored, NotStored, Failed };

struct Report {
    std::int32_t process = -100;
    bool isClear = false;
};

// The client's bridges connected, with the progress report and the attribution event heard here, and
// the texts from the player tests' catalog.
class TutorialTest : public StorageTests::StorageFixture {
protected:
    // The hooks are assigned after Connect, so nothing that Connect installs can replace them.
    void SetUpSession() override {
        StorageFixture::SetUpSession();
        Solvane::Localize::LocalizeConfigManager::SetConfig(
            std::make_shared<TestSupport::TestCatalogs>(BREVANT_TEST_PLAYER_LOCALES_DIR));
        Brevant::Core::Config::BridgeSources::Connect();
        // The paged help's template, kept across scenes as the boot's asset set keeps it.
        auto* help =
            Engine::SceneObject::Create("HelpAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        help->DirectoryName = "Help";
        // The test of a help that cannot be shown finds this set by its DirectoryName and empties
        // it, so the name has to match there.
        help->Assets = {
            std::make_shared<Engine::Template>("UIPopupHelp", Brevant::UI::HelpPopupTemplate::Build)};
        help->EnableDontDestroyFlag();
        auto& requests = PlayerRequests::Current();
        // The answer is given inside the call itself, which lets a test check the outcome right
        // after the increment without running frames.
        requests.updateTutorialData = [this](std::int32_t process, bool isClear, auto onAnswer,
                                             auto onError) {
            reports.push_back({process, isClear});
            // Three outcomes travel over two callbacks: Failed calls onError, while Stored and
            // NotStored both call onAnswer, with true and false.
            if (answer == Answer::Failed) {
                onError();
            } else {
                onAnswer(answer == Answer::Stored);
            }
        };
        requests.completeTutorial = [this] { ++completions; };
    }

    // Gives the popup shown last. At least one must be showing, since back on an empty list is
    // undefined.
    static UIPopupHelp& front() { return *UIPopupHelp::Shown().back(); }
    // Pages to the end and closes, as a player must in a forced popup.
    static void readAndClose(UIPopupHelp& popup) {
        // Clicks once per page, which is enough to reach the last page from any starting page. The
        // popup leaves Shown at its close, so the reference should not be used afterwards.
        for (std::size_t i = 0; i < popup.Pages().size(); ++i) {
            popup.OnClickNext();
        }
        popup.onClickClose();
    }

    Answer answer = Answer::Stored;
    std::vector<Report> reports;
    int completions = 0;
};

TEST_F(TutorialTest, EachIncrementReportsTheStepReachedAndOnlyAStoredEndSendsTheAttributionEvent) {
    struct Case {
        const char* name;
        Step from;
        Answer answer;
        Step reached;
        std::int32_t reported;
        bool isClear, onEnd, onError;
        int completions;
    };
    // The reported number is that of the step reached, not the one left: PlayGacha is 3 and
    // GameCycle 5, so the draw skips one step in between. In the last row the step still moves
    // from InputName to PlayGacha, so a failed report does not roll it back.
    const std::vector<Case> cases = {
        {"the draw passes team editing by", Step::PlayGacha, Answer::Stored, Step::GameCycle, 5, false, true,
         false, 0},
        {"the start begins the tutorial", Step::Start, Answer::Stored, Step::BeginTutorial, 1, false, true,
         false, 0},
        {"the game cycle ends it", Step::GameCycle, Answer::Stored, Step::End, 6, true, true, false, 1},
        {"an end the server did not store", Step::GameCycle, Answer::NotStored, Step::End, 6, true, false,
         true, 0},
        {"an end whose report failed", Step::GameCycle, Answer::Failed, Step::End, 6, true, false, true, 0},
        {"a failed report keeps the step", Step::InputName, Answer::Failed, Step::PlayGacha, 3, false, false,
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tutorial tutorial;
        // The stage flag starts as true and the sub-step as 2, so that their resets are visible
        // below; with default values those checks could pass without anything happening.
        tutorial.SetTutorialStep(c.from, false, true);
        tutorial.TutorialSubStep = 2;
        answer = c.answer;
        reports.clear();
        completions = 0;
        bool ended = false, failed = false;
        tutorial.IncrementTutorialStep([&] { ended = true; }, [&] { failed = true; });

        EXPECT_EQ(tutorial.Tutorialstep(), c.reached);
        EXPECT_EQ(tutorial.TutorialSubStep, 0);
        // Stops the test if there is no report, because the next lines read the first element.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].process, c.reported);
        EXPECT_EQ(reports[0].isClear, c.isClear);
        EXPECT_EQ(tutorial.IsTutorialEnd, c.isClear);
        EXPECT_EQ(tutorial.IsTutorialStageEnd, !c.isClear) << "the end starts the mission phase afresh";
        // Exactly one of the two callbacks runs in each row. For an end, onEnd depends on the
        // server having stored it, and the completion count follows the same condition.
        EXPECT_EQ(ended, c.onEnd);
        EXPECT_EQ(failed, c.onError);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TutorialTest, TheStepReadsEndOnceTheTutorialIsEndedAndSettingItStartsTheStepOver) {
    Tutorial tutorial;
    tutorial.TutorialSubStep = 3;
    tutorial.SetTutorialStep(Step::InputName, true, false);
    EXPECT_EQ(tutorial.Tutorialstep(), Step::End) << "whatever step is stored";
    // This is the raw field, which differs from the method above only in its capital letter. The
    // ended flag hides the stored step without overwriting it.
    EXPECT_EQ(tutorial.tutorialstep, Step::InputName);
    EXPECT_EQ(tutorial.TutorialSubStep, 0);
    tutorial.SetTutorialStep(Step::GameCycle, false, true);
    EXPECT_EQ(tutorial.Tutorialstep(), Step::GameCycle);
    EXPECT_TRUE(tutorial.IsTutorialStageEnd);
}

TEST_F(TutorialTest, AHelpPopupShowsTheCatalogTextsOfItsBookAndItsCloseRunsOnOk) {
    Tutorial tutorial;
    int oks = 0;
    tutorial.OpenTutorialDialog(Popup::FollowerBoost, [&] { ++oks; });
    ASSERT_EQ(UIPopupHelp::Shown().size(), 1u);
    const auto& pages = front().Pages();
    // One subject page and two content pages are expected; the checks below index them, so a
    // different count must stop the test.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].Text, "応援ブースト");
    EXPECT_EQ(pages[0].Title, "\u3000") << "a title without a catalog entry stays";
    EXPECT_EQ(pages[1].Title, "応援しよう");
    EXPECT_EQ(pages[1].Text, "フォロワーの応援でスコアが伸びます");
    EXPECT_EQ(pages[2].Text, "TutorialPopupText_0098") << "a key without a text shows as it is";
    EXPECT_TRUE(front().IsForceLook());

    // This close comes before any paging and is refused, so the popup is still there for the next
    // front call.
    front().onClickClose();
    EXPECT_EQ(oks, 0) << "a forced book closes only once its last page was shown";
    readAndClose(front());
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(UIPopupHelp::Shown().empty());
    EXPECT_FALSE(Tutorial::IsOpend());
}

// A help whose template is gone cannot be shown: it counts as closed, or whatever waits for it (a start, a
// back button, the next help) would wait for ever.
TEST_F(TutorialTest, AHelpThatCannotBeShownCountsAsClosedAtOnce) {
    // Only the templates of the help set are removed, the set itself stays listed. Empty entries
    // in the list are skipped.
    for (const auto& set : Brevant::Core::PellamMC::MCSceneAssets::AssetsList()) {
        if (set && set->DirectoryName == "Help") {
            set->Assets.clear();
        }
    }
    Tutorial tutorial;
    int oks = 0;
    tutorial.OpenTutorialDialog(Popup::Gacha1, [&] { ++oks; });
    EXPECT_TRUE(UIPopupHelp::Shown().empty());
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(Tutorial::IsOpend());
    // Had the first help left the guard set, this request would be dropped and the count would
    // stay at 1.
    tutorial.OpenTutorialDialog(Popup::Gacha2, [&] { ++oks; });
    EXPECT_EQ(oks, 2) << "the next help is not dropped behind the first";
}

TEST_F(TutorialTest, ASecondPopupWhileOneIsOpenIsDroppedUntilTheFirstClosesOrASceneLoads) {
    Engine::SceneManager::Register("Next", [] { Engine::SceneObject::Create("Nothing"); });
    Tutorial tutorial;
    int firstOks = 0, droppedOks = 0;
    tutorial.OpenTutorialDialog(Popup::Gacha1, false, [&] { ++firstOks; });
    // The guard is still held by the first popup, so this request adds nothing to Shown and its
    // callback is discarded, not queued.
    tutorial.OpenTutorialDialog(Popup::Gacha2, [&] { ++droppedOks; });
    ASSERT_EQ(UIPopupHelp::Shown().size(), 1u);
    readAndClose(front());
    EXPECT_EQ(firstOks, 1);
    EXPECT_EQ(droppedOks, 0) << "the dropped request never hears of a close";

    tutorial.OpenTutorialDialog(Popup::Gacha2, [] {});
    EXPECT_EQ(UIPopupHelp::Shown().size(), 1u) << "after a close the next one opens";
    // The popup is deliberately left open here, so the guard can only be released by the scene
    // change. The load is asynchronous and needs the frames that follow.
    Engine::SceneManager::LoadSceneAsync("Next");
    Frames(3);
    EXPECT_FALSE(Tutorial::IsOpend()) << "a scene change releases a guard its popup can no longer clear";
    tutorial.OpenTutorialDialog(Popup::Start, [] {});
    EXPECT_EQ(UIPopupHelp::Shown().size(), 1u) << "the popup of the scene before went with it";
}

TEST_F(TutorialTest, TheFirstViewGatesOpenOncePerDeviceAlsoAcrossRestarts) {
    {
        // The inner block ends this object's life before the restart, so the second Tutorial can
        // know of the first view only through storage.
        Tutorial tutorial = KvsManager::Instance().SafeGetDataSync<Tutorial>();
        std::vector<bool> opens;
        // This variant shows no help itself; it tells the caller through the bool whether to open
        // something, true the first time and false from then on.
        tutorial.OpenFirstViewOriginDialog(Tutorial::FirstViewIndex::FollowerBoost,
                                           [&](bool open) { opens.push_back(open); });
        tutorial.OpenFirstViewOriginDialog(Tutorial::FirstViewIndex::FollowerBoost,
                                           [&](bool open) { opens.push_back(open); });
        EXPECT_EQ(opens, (std::vector<bool>{true, false}));
    }
    Restart();
    Tutorial tutorial = KvsManager::Instance().SafeGetDataSync<Tutorial>();
    // Starts as true so that a callback that never runs fails the check too.
    bool again = true;
    tutorial.OpenFirstViewOriginDialog(Tutorial::FirstViewIndex::FollowerBoost,
                                       [&](bool open) { again = open; });
    EXPECT_FALSE(again);
    // Forgets the views, so that the variant below, which shows the help itself, sees a first view
    // again.
    tutorial.firstViewdClear();
    int oks = 0;
    tutorial.OpenFirstViewDialog(Tutorial::FirstViewIndex::FollowerBoost, [&] { ++oks; });
    EXPECT_EQ(oks, 0) << "the help is shown first";
    readAndClose(front());
    EXPECT_EQ(oks, 1);
    // Loads a fresh copy from storage instead of asking the local object, which proves that the
    // flag was written. FollowerBoost has index 0 in FirstViewed.
    EXPECT_TRUE(KvsManager::Instance().SafeGetDataSync<Tutorial>().FirstViewed.at(0)) << "saved at its close";
    // For a help already seen the callback runs at once, without a popup, so the caller's flow
    // continues: the count goes from 1 to 2.
    tutorial.OpenFirstViewDialog(Tutorial::FirstViewIndex::FollowerBoost, [&] { ++oks; });
    EXPECT_EQ(oks, 2);
    EXPECT_TRUE(UIPopupHelp::Shown().empty()) << "seen help is not shown again";
}

}  // namespace TutorialTests
}  // namespace
