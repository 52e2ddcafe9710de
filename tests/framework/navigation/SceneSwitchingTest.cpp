/*
 * Drives scene switches frame by frame and checks what can be seen at each stage: the page and
 * arguments stored by the request, the load, the hand-over to the new scene's controller and the
 * end callback. After Boot() a test requests a switch through ScreenTransitionManager or
 * SceneSwitch, then steps frames until IsSwitching() is false. What the new controllers received
 * is read back from the static list RecordingController::inits. Boot() leaves no entry there, so
 * the first target scene sits at index 0 and the list's size counts the controllers that got their
 * init.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/FrameworkFixture.h"
#include "framework/navigation/SceneLevelExtension.h"
#include "framework/navigation/SceneSwitch.h"
#include "support/LogCapture.h"
#include "ui/widgets/SceneChange.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::Scene::SceneLevelExtension;
using Brevant::Core::Scene::SceneSwitch;
using Brevant::UI::SceneChange;
using ::testing::ElementsAre;

class SceneSwitchingTest : public FrameworkFixture {
protected:
    // Dereferences the instance without a check, so a test calls this after Boot().
    static ScreenTransitionManager& Transitions() { return *ScreenTransitionManager::Instance(); }
    // Also true when no switch was started. Most waits therefore ask for an entry in
    // RecordingController::inits as well, and so do not assume that the switch's end and the
    // controller's init fall in the same frame.
    static bool SwitchDone() { return !ScreenTransitionManager::IsSwitching(); }
};

TEST_F(SceneSwitchingTest, SceneNamesFollowTheLevels) {
    EXPECT_EQ(SceneLevelExtension::ToSceneName(Level::Home), "SceneHome");
    EXPECT_EQ(SceneLevelExtension::ToSceneName(Level::Tumbleon), "SceneTumbleon");
    EXPECT_EQ(SceneLevelExtension::ToSceneName(Level::Boot), "SceneBoot");
    EXPECT_EQ(SceneLevelExtension::ToSceneName(Level::CharaCross), "SceneCharaCross");
    // The two numbers pin the enum's values: where they follow from position, an enumerator
    // inserted further up would shift them and fail here.
    EXPECT_EQ(static_cast<int>(Level::Loading), 16);
    EXPECT_EQ(static_cast<int>(Level::CharaCross), 27);
}

TEST_F(SceneSwitchingTest, StartUpMakesOneRootAndKnowsTheBootScene) {
    Boot();
    Engine::SceneObject* root = Engine::SceneObject::Find("ApplicationManager");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsPersistent());
    // The manager sits on the persistent root, so a scene change does not take it away.
    EXPECT_EQ(Transitions().GetSceneObject(), root);
    EXPECT_EQ(Transitions().CurrentLevel(), Level::Boot);
    EXPECT_EQ(SceneSwitch::GetCurrentSceneObject(), Engine::SceneObject::Find("BootController"));
}

TEST_F(SceneSwitchingTest, SwitchHandsPageAndArgumentsToTheNewControllerOnce) {
    Boot();
    auto args = std::make_shared<HomeArgs>("from boot");
    int ended = 0;
    ScreenTransitionManager::SwitchStart(
        Level::Home, 2, [&ended] { ++ended; }, args);
    // No frame has been stepped yet: the request stores the page and raises the switching flag
    // before it returns.
    EXPECT_EQ(Transitions().Page, 2);
    EXPECT_TRUE(ScreenTransitionManager::IsSwitching());

    ASSERT_TRUE(FramesUntil([] { return SwitchDone() && !RecordingController::inits.empty(); }));
    // Five spare frames give a second init or a second end callback time to show up, so the counts
    // of 1 below mean exactly once.
    Frames(5);
    ASSERT_EQ(RecordingController::inits.size(), 1u);
    EXPECT_EQ(RecordingController::inits[0].scene, "Home");
    EXPECT_EQ(RecordingController::inits[0].page, 2);
    // Compares pointers: the controller gets the caller's own object, not a copy.
    EXPECT_EQ(RecordingController::inits[0].args, args);
    EXPECT_EQ(Transitions().SceneArgs(), nullptr) << "the arguments are handed out once";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Transitions().CurrentLevel(), Level::Home);
    EXPECT_EQ(Transitions().PreviousLevel(), Level::Boot);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "SceneHome");
    EXPECT_EQ(Engine::SceneObject::Find("BootController"), nullptr);
    EXPECT_EQ(Engine::SceneManager::BackgroundLoadingPriority(),
              Engine::SceneManager::LoadingPriority::BelowNormal);
}

TEST_F(SceneSwitchingTest, SecondSwitchIsRefusedBeforeItWritesAnythingAndTheFirstCompletes) {
    Boot();
    // Capturing starts after Boot(), which keeps anything logged by the start-up out of the
    // counts.
    TestSupport::LogCapture log;
    auto first = std::make_shared<HomeArgs>("first");
    ScreenTransitionManager::SwitchStart(Level::Home, 2, first);
    int secondEnded = 0;
    ScreenTransitionManager::SwitchStart(
        Level::Title, 5, [&secondEnded] { ++secondEnded; }, std::make_shared<HomeArgs>("second"));
    // The refusal happens inside the call, as the warning is there before a frame has passed.
    EXPECT_THAT(log.Warnings(), ElementsAre(SceneSwitch::SwitchRunningWarning));
    EXPECT_EQ(Transitions().Page, 2) << "the running switch keeps its page";

    // Moves the first switch one frame on, so that the direct SceneSwitch call below meets a
    // switch under way.
    Frames(1);
    int failed = 0;
    int loaded = 0;
    SceneSwitch::Instance()->SwitchScene(
        Level::PreGame, [&loaded] { ++loaded; }, [&failed] { ++failed; });
    // SwitchScene reports its refusal through the failure callback at once, and adds the second
    // warning. The ScreenTransitionManager request above has no such callback: its end callback is
    // simply dropped, which is why secondEnded stays 0.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(log.Warnings().size(), 2u);

    ASSERT_TRUE(FramesUntil([] { return SwitchDone() && !RecordingController::inits.empty(); }));
    // A refused request that had been queued instead would run in these 30 frames and add an init
    // for Title or PreGame.
    Frames(30);
    ASSERT_EQ(RecordingController::inits.size(), 1u);
    EXPECT_EQ(RecordingController::inits[0].scene, "Home");
    EXPECT_EQ(RecordingController::inits[0].page, 2);
    EXPECT_EQ(RecordingController::inits[0].args, first);
    EXPECT_EQ(Transitions().CurrentLevel(), Level::Home);
    EXPECT_EQ(secondEnded, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneSwitchingTest, IsSwitchingLastsUntilTheNewControllerHasAnnouncedItself) {
    Boot();
    // One entry per scene load, so ElementsAre(true) checks both that a single scene was loaded
    // and that the switch was still running then.
    std::vector<bool> switchingAtLoad;
    int listener = Engine::SceneManager::AddSceneLoadedListener([&switchingAtLoad](const std::string&) {
        switchingAtLoad.push_back(ScreenTransitionManager::IsSwitching());
    });
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    int frames = 0;
    // Stepped by hand because the number of frames is checked below. The cap of 100 turns a switch
    // that hangs into failed expectations rather than an endless loop.
    while (ScreenTransitionManager::IsSwitching() && frames < 100) {
        Frames(1);
        ++frames;
    }
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    Engine::SceneManager::RemoveSceneLoadedListener(listener);
    EXPECT_THAT(switchingAtLoad, ElementsAre(true));
    EXPECT_THAT(RecordingController::awakeWhileSwitching, ElementsAre("Home"))
        << "the controller announces itself while the switch still runs";
    EXPECT_GE(frames, 3) << "load, unload of unused assets, then the controller check";
    EXPECT_EQ(Transitions().CurrentLevel(), Level::Home);
}

TEST_F(SceneSwitchingTest, AnimatedSwitchLoadsOnlyOnceTheCurtainIsClosedAndOpensItAfterwards) {
    Boot();
    std::vector<bool> closedAtLoad;
    int listener = Engine::SceneManager::AddSceneLoadedListener(
        [&closedAtLoad](const std::string&) { closedAtLoad.push_back(SceneChange::Instance()->IsClosed()); });
    auto args = std::make_shared<HomeArgs>("animated");
    ScreenTransitionManager::SwitchStart(Level::Home, 1, true, args);
    EXPECT_TRUE(ScreenTransitionManager::IsSwitching()) << "the curtain's closing is part of the switch";

    TestSupport::LogCapture log;
    ScreenTransitionManager::SwitchStart(Level::Title, 0);
    EXPECT_EQ(log.Warnings().size(), 1u) << "a switch asked for while the curtain closes is refused";

    // Stops two frames short of the curtain's effect time: the curtain is still moving and the
    // boot scene must still be the active one.
    Frames(FramesFor(SceneChange::Instance()->effectTime) - 2);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "SceneBoot");
    EXPECT_TRUE(SceneChange::IsSceneChangeing());

    ASSERT_TRUE(FramesUntil([] { return SwitchDone(); }));
    Engine::SceneManager::RemoveSceneLoadedListener(listener);
    EXPECT_THAT(closedAtLoad, ElementsAre(true));
    EXPECT_TRUE(SceneChange::Instance()->IsClosed()) << "the new scene opens the curtain, not the switch";
    // Plays the new scene's part and opens the curtain, then waits for the movement to finish.
    SceneChange::SetEnable(false, nullptr);
    ASSERT_TRUE(FramesUntil([] { return !SceneChange::IsSceneChangeing(); }));
    ASSERT_TRUE(FramesUntil([] { return !RecordingController::inits.empty(); }));
    // The page and arguments given before the curtain closed reach the controller unchanged.
    EXPECT_EQ(RecordingController::inits[0].page, 1);
    EXPECT_EQ(RecordingController::inits[0].args, args);
}

TEST_F(SceneSwitchingTest, ReturnHomeOpensPageZeroWithoutArgumentsAndLeavesTheCurtainAlone) {
    Boot();
    bool closed = false;
    // The curtain is closed by the test itself, so neither switch below has a reason to move it.
    SceneChange::SetEnable(true, [&closed] { closed = true; });
    ASSERT_TRUE(FramesUntil([&closed] { return closed; }));
    // Page 3 and real arguments come first; page 0 and null after the return home are then values
    // that ReturnHomeScene() set, not leftovers.
    ScreenTransitionManager::SwitchStart(Level::PreGame, 3, std::make_shared<HomeArgs>("kept"));
    ASSERT_TRUE(FramesUntil([] { return SwitchDone() && RecordingController::inits.size() == 1; }));
    EXPECT_TRUE(SceneChange::Instance()->IsClosed());

    ScreenTransitionManager::ReturnHomeScene();
    EXPECT_EQ(Transitions().Page, 0);
    ASSERT_TRUE(FramesUntil([] { return SwitchDone() && RecordingController::inits.size() == 2; }));
    // Twice the effect time is long enough for an opening to run its course, so a curtain still
    // closed here was not touched.
    Frames(FramesFor(SceneChange::Instance()->effectTime * 2));
    EXPECT_EQ(RecordingController::inits[1].scene, "Home");
    EXPECT_EQ(RecordingController::inits[1].page, 0);
    EXPECT_EQ(RecordingController::inits[1].args, nullptr);
    EXPECT_TRUE(SceneChange::Instance()->IsClosed());
}

TEST_F(SceneSwitchingTest, SceneWithoutControllerEndsTheSwitchAfterTheLimitWithAnError) {
    Boot();
    TestSupport::LogCapture log;
    int ended = 0;
    ScreenTransitionManager::SwitchStart(Level::Shop, 0, [&ended] { ++ended; });
    // Ten frames before the limit the scene is already active, yet the switch still waits for a
    // controller and has logged no error.
    Frames(FramesFor(SceneSwitch::ControllerWaitLimitSeconds) - 10);
    EXPECT_TRUE(ScreenTransitionManager::IsSwitching());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "SceneShop");

    ASSERT_TRUE(FramesUntil([] { return SwitchDone(); }, 30));
    // The end callback runs although no controller came, so a caller waiting on it is not left
    // hanging.
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("SceneShop"));
    // The scene itself did load, so the level moves on to Shop in spite of the error.
    EXPECT_EQ(Transitions().CurrentLevel(), Level::Shop);

    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    EXPECT_TRUE(log.Warnings().empty()) << "the next switch may start";
    EXPECT_TRUE(FramesUntil([] { return SwitchDone() && !RecordingController::inits.empty(); }));
}

TEST_F(SceneSwitchingTest, SceneThatCannotBeLoadedEndsTheSwitchOnTheSceneThatWasShown) {
    Boot();
    // Goes to Home first, so that current and previous level differ. If the failed switch recorded
    // its target, the pair would read Gacha and Home instead of Home and Boot.
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    ASSERT_TRUE(FramesUntil([] { return SwitchDone() && !RecordingController::inits.empty(); }));
    TestSupport::LogCapture log;
    int ended = 0;
    ScreenTransitionManager::SwitchStart(Level::Gacha, 0, [&ended] { ++ended; });
    ASSERT_TRUE(FramesUntil([] { return SwitchDone(); }, 10));
    // The end callback runs for a failed load too, so it says that the switch is over, not that it
    // succeeded.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_EQ(Transitions().CurrentLevel(), Level::Home);
    EXPECT_EQ(Transitions().PreviousLevel(), Level::Boot);
    EXPECT_EQ(SceneSwitch::GetCurrentSceneObject(), Engine::SceneObject::Find("HomeController"));
}

TEST_F(SceneSwitchingTest, ControllerGetsItsSceneAssetSetBeforeInitAndTheSetGoesWithTheScene) {
    // The set is looked up under "SceneAssets/" plus the scene name; an empty builder is enough,
    // since only the object's presence and names are checked.
    Engine::Resources::RegisterTemplate("SceneAssets/SceneHome", [](Engine::SceneObject&) {});
    Boot();
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    ASSERT_TRUE(FramesUntil([] { return !RecordingController::inits.empty(); }));
    auto* home = Engine::SceneObject::FindComponentOfType<RecordingController>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->sceneAsset);
    EXPECT_EQ(home->sceneAsset->Name(), "SceneHome");
    EXPECT_EQ(home->sceneAsset->SceneName(), "SceneHome");
    Engine::Ref<Engine::SceneObject> set = home->sceneAsset;

    ScreenTransitionManager::SwitchStart(Level::Title, 0);
    ASSERT_TRUE(FramesUntil([] { return SwitchDone() && RecordingController::inits.size() == 2; }));
    // An Engine::Ref does not keep its object alive: it reads false once the object is destroyed
    // with the Home scene.
    EXPECT_FALSE(set);
    auto* title = Engine::SceneObject::FindComponentOfType<RecordingController>();
    EXPECT_FALSE(title->sceneAsset) << "a scene without a set still gets its init";
    Engine::Resources::Unregister("SceneAssets/SceneHome");
}

}  // namespace
}  // namespace FrameworkTests
