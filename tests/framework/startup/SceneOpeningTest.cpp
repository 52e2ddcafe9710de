#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "assets/movie/MoviePlayer.h"
#include "engine/movie/MovieController.h"
#include "engine/movie/PosterMoviePlayback.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkFixture.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/startup/SceneOpeningController.h"
#include "player/prefs/MovieCache.h"
#include "storage/kvs/KvsManager.h"

namespace FrameworkTests {
namespace {
namespace SceneOpeningTests {

using Brevant::Core::Scene::SceneOpeningController;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;

constexpr double kMovieSeconds = 1.0;

// An opening scene whose player shows a one-second stand-in movie, after the test's boot.
class SceneOpeningTest : public FrameworkFixture {
protected:
    // The movie file is written and the scene registered before the boot, so both are ready when a
    // test switches to the opening. The two references are filled by the factory and stay empty
    // until then.
    void SetUp() override {
        FrameworkFixture::SetUp();
        std::ofstream(movie) << "{\"length\": " << kMovieSeconds << "}";
        Engine::SceneManager::Register("SceneOpening", [this] {
            Engine::SceneObject* root = Engine::SceneObject::Create("SceneOpening");
            auto* camera =
                Engine::SceneObject::Create("camera", root->GetTransform())->AddComponent<Engine::Camera>();
            Engine::SceneObject* quad = Engine::SceneObject::Create("quad", root->GetTransform());
            auto* playback = quad->AddComponent<Engine::MovieController>();
            playback->UsePlayback(std::make_unique<Engine::PosterMoviePlayback>());
            auto* player = quad->AddComponent<Brevant::MoviePlayer>();
            player->mainCamera = camera;
            player->quadTrans = quad->GetTransform();
            player->streamingMoviePath = movie;
            root->AddComponent<SceneOpeningController>()->player = player;
            controller = playback;
            opening = root->GetComponent<SceneOpeningController>();
        });
        Boot();
    }

    void storeFirstTime(bool firstTime) {
        Brevant::App::ClientData::Prefs::MovieCache cache;
        cache.IsFirstTime = firstTime;
        Brevant::Core::Manager::KvsManager::Instance().SetData(cache);
    }
    // Switches to the opening and steps until its controller has been set up.
    void openOpening() {
        ScreenTransitionManager::SwitchStart(Level::Opening, 0);
        // Waits for the switch to finish as well, since the tests take the next switch they see as
        // the one to the title.
        ASSERT_TRUE(FramesUntil([this] { return opening && !ScreenTransitionManager::IsSwitching(); }));
    }
    // The emptiness check guards the index. Only the first recorded start counts, so another scene
    // coming before the title would make this false.
    static bool titleStarted() {
        return !RecordingController::inits.empty() && RecordingController::inits[0].scene == "Title";
    }

    TestSupport::TempDir dir;
    // Built from dir, which therefore has to be declared above it: members are initialised in the
    // order of their declaration.
    std::string movie = (dir.Path() / "opening.usm").string();
    Engine::Ref<Engine::MovieController> controller;
    Engine::Ref<SceneOpeningController> opening;
};

TEST_F(SceneOpeningTest, TheFirstRunGoesToTheTitleAfterAMomentWithoutTheMovie) {
    storeFirstTime(true);
    openOpening();
    int frames = 0;
    // Counts the frames until the switch begins and checks on each that the movie is not playing.
    // The cap of 60 ends the loop if no switch comes.
    while (!ScreenTransitionManager::IsSwitching() && frames < 60) {
        EXPECT_NE(controller->Status(), Engine::MoviePlayStatus::Playing);
        Frames(1);
        ++frames;
    }
    const double waited = frames * TestSupport::kFrame;
    // The lower bound forgives rounding in the frame sum; the upper one allows up to three frames
    // for the switch to be noticed.
    EXPECT_GE(waited, SceneOpeningController::FirstRunSwitchDelay - 1e-6);
    EXPECT_LT(waited, SceneOpeningController::FirstRunSwitchDelay + 3 * TestSupport::kFrame);
    ASSERT_TRUE(FramesUntil(titleStarted));
}

TEST_F(SceneOpeningTest, ALaterRunPlaysTheMovieThenGoesToTheTitleAndASkipDuringTheSwitchIsIgnored) {
    storeFirstTime(false);
    openOpening();
    // Gives the controller two frames to start the playback.
    Frames(2);
    EXPECT_EQ(controller->Status(), Engine::MoviePlayStatus::Playing);
    Frames(FramesFor(kMovieSeconds / 2));
    EXPECT_FALSE(ScreenTransitionManager::IsSwitching()) << "the movie is still on";

    ASSERT_TRUE(FramesUntil([] { return ScreenTransitionManager::IsSwitching(); }));
    // The movie's end has already begun the switch, so this skip must not ask for another. The
    // extra second below leaves time for a second title start to be recorded.
    opening->OnSkip();
    ASSERT_TRUE(FramesUntil(titleStarted));
    Frames(FramesFor(1.0));
    EXPECT_EQ(RecordingController::inits.size(), 1u) << "one switch to the title";
}

TEST_F(SceneOpeningTest, ASkipEndsTheMovieWaitAndTheTitleFollows) {
    storeFirstTime(false);
    openOpening();
    Frames(2);
    opening->OnSkip();
    // The title has to start within half the movie's length, so only the skip can have brought it
    // there and not the movie's natural end.
    ASSERT_TRUE(FramesUntil(titleStarted, FramesFor(kMovieSeconds / 2)));
}

}  // namespace SceneOpeningTests
}  // namespace
}  // namespace FrameworkTests
