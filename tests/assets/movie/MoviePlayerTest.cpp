#include "assets/movie/MoviePlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/movie/PosterMoviePlayback.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/defines/GameDefine.h"
#include "player/prefs/GameOption.h"
#include "storage/kvs/KvsManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace AssetsTests {
namespace {
namespace MoviePlayerTests {

using Brevant::Define::GameDefine;
using Engine::MoviePlayStatus;

// An eighth of a second is exact in binary, so eight steps add up to exactly the 1.0 s of the test
// movie, with no rounding to shift the last frame.
constexpr float kStep = 0.125f;

class MoviePlayerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        // The orthographic size is half the visible height, so the camera sees 13.34 units. The
        // picture test repeats 6.67 and has to change with it.
        camera->SetOrthographicSize(6.67f);
        Engine::SceneObject* object = Engine::SceneObject::Create("movie");
        controller = object->AddComponent<Engine::MovieController>();
        // The poster playback takes its length from the small file written by movie(), so no real
        // video is decoded.
        controller->UsePlayback(std::make_unique<Engine::PosterMoviePlayback>());
        player = object->AddComponent<Brevant::MoviePlayer>();
        player->mainCamera = camera;
        player->quadTrans = Engine::SceneObject::Create("quad")->GetTransform();
        player->streamingMoviePath = movie("opening", 1.0);
    }

    // Writes a JSON text under a movie's name and returns its path; movie("opening", 1.0) writes
    // {"length": 1}.
    std::string movie(const std::string& name, double seconds) {
        const std::string path = (dir / (name + ".usm")).string();
        std::ofstream(path) << "{\"length\": " << seconds << "}";
        return path;
    }

    TestSupport::TempDir dir;
    // These three components belong to their scene objects; the fixture only points at them.
    Engine::Camera* camera = nullptr;
    Engine::MovieController* controller = nullptr;
    Brevant::MoviePlayer* player = nullptr;
    int ends = 0;
};

TEST_F(MoviePlayerTest, TheQuadIsANineBySixteenPictureAsHighAsTheCameraGrownOnTallScreens) {
    const float height = 2.0f * 6.67f;
    // With a height of 13.34 the width is 13.34 * 9 / 16, about 7.504.
    const float width = height * 9.0f / 16.0f;
    const struct {
        int screenWidth;
        int screenHeight;
        float grow;
    } cases[] = {
        {750, 1334, 1.0f},                                       // 1.78: as high as the camera
        {1080, 2160, 1.0f},                                      // exactly 2.0 is not above it
        {1080, 2340, 1334.0f / ((750.0f / 1080.0f) * 2340.0f)},  // 2.17
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // The screen size is global and Init reads it, so both values have to be set before each
        // Init.
        GameDefine::GameScreenWidth() = c.screenWidth;
        GameDefine::GameScreenHeight() = c.screenHeight;
        player->Init();
        const Engine::Vec3 scale = player->quadTrans->LocalScale();
        EXPECT_FLOAT_EQ(scale.x, width * c.grow);
        EXPECT_FLOAT_EQ(scale.y, height * c.grow);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
    // Init also gives the camera an opaque black background.
    EXPECT_EQ(camera->BackgroundColor().r, 0.0f);
    EXPECT_EQ(camera->BackgroundColor().a, 1.0f);
}

TEST_F(MoviePlayerTest, TheMoviePlaysAtItsShareOfTheStoredMusicVolume) {
    auto& store = Brevant::Core::Manager::KvsManager::Instance();
    // The stored volume runs to 10 and is scaled to a share of 0.15: 5 gives 5 / 10 * 0.15 =
    // 0.075.
    for (const auto& [stored, heard] : {std::pair{0, 0.0f}, std::pair{5, 0.075f}, std::pair{10, 0.15f}}) {
        SCOPED_TRACE(stored);
        Brevant::App::ClientData::Prefs::GameOption option;
        option.BgmVolume = stored;
        // The option is stored before Play, which picks the volume up anew each time. The null
        // callback is accepted.
        store.SetData(option);
        player->Play(nullptr);
        EXPECT_FLOAT_EQ(controller->Volume(), heard);
    }
}

TEST_F(MoviePlayerTest, TheEndOfTheMovieEndsTheWaitOnce) {
    player->Play([this] { ++ends; });
    EXPECT_TRUE(player->IsProcessing());
    // The first frame does not count towards the length, and the next seven bring the movie to
    // 0.875 s, one step short of its end.
    Frames(1 + 7, kStep);
    EXPECT_EQ(ends, 0);
    Frames(1, kStep);  // the movie ends in the frame's early hooks, the wait sees it in its routines
    EXPECT_EQ(controller->Status(), MoviePlayStatus::PlayEnd);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsProcessing());
    Frames(3, kStep);
    EXPECT_EQ(ends, 1);
}

// Skip leaves the movie playing; the wait calls onEnd once, in the frame after the skip.
TEST_F(MoviePlayerTest, SkipEndsTheWaitInTheNextFrameAndLeavesTheMoviePlaying) {
    player->Play([this] { ++ends; });
    Frames(3, kStep);
    player->Skip();
    // Skip clears the processing flag at once but the callback comes a frame later, so a caller
    // must not take a false flag as proof that onEnd has run.
    EXPECT_FALSE(player->IsProcessing());
    EXPECT_EQ(ends, 0);
    Frames(1, kStep);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Playing);
    // Ten steps are 1.25 s, enough for the 1.0 s movie to reach its own end, which must not call
    // back a second time.
    Frames(10, kStep);
    EXPECT_EQ(ends, 1);
}

TEST_F(MoviePlayerTest, AMovieThatCannotPlayEndsTheWaitAtOnce) {
    player->streamingMoviePath = (dir / "missing.usm").string();
    // No file was written at this path. The status, the callback and the flag are all settled
    // before Play returns, so no frame is stepped before the checks.
    player->Play([this] { ++ends; });
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Error);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsProcessing());
    Frames(2, kStep);
    EXPECT_EQ(ends, 1);
}

}  // namespace MoviePlayerTests
}  // namespace
}  // namespace AssetsTests
