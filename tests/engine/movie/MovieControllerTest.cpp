/*
 * Checks how MovieController reports a movie's progress, queues files and hands pictures to a
 * material. Two tests give it the poster player, whose movies are small text files naming a
 * length, so their end falls after a known number of frames; the last uses the controller's own
 * player on the sample movie. In each, files and targets are set first, then Play is called and
 * the loop is stepped.
 */
#include "engine/movie/MovieController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MovieFixture.h"
#include "engine/movie/PosterMoviePlayback.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace MovieTests {
namespace {

using Engine::MoviePlayStatus;

class MovieControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller = Engine::SceneObject::Create("movie")->AddComponent<Engine::MovieController>();
    }

    // A movie of the stand-in player, `seconds` long.
    std::string timedMovie(const std::string& name, double seconds) {
        // The file's content is nothing but the length; there are no pictures in it to decode.
        const std::string path = (dir / (name + ".usm")).string();
        std::ofstream(path) << "{\"length\": " << seconds << "}";
        return path;
    }

    TestSupport::TempDir dir;
    Engine::MovieController* controller = nullptr;
};

TEST_F(MovieControllerTest, TheStatusFollowsTheMovieFromStopToPlayEnd) {
    controller->UsePlayback(std::make_unique<Engine::PosterMoviePlayback>());
    controller->SetFile(timedMovie("short", 0.25));
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Stop);
    controller->Playback().Prepare();
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Prep);
    Frames(1, kStep);
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Ready);
    controller->Play();
    controller->Pause(true);
    // A paused movie still reports Playing, so the status alone does not tell a held movie from a
    // running one.
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Playing);
    controller->Pause(false);
    // Two steps are enough to reach the end of a movie of 0.25 seconds.
    Frames(2, kStep);
    EXPECT_EQ(controller->Status(), MoviePlayStatus::PlayEnd);
    // Pins the numeric value, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(MoviePlayStatus::PlayEnd), 6);

    controller->SetFile((dir / "missing.usm").string());
    controller->Play();
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Error);
    EXPECT_EQ(static_cast<int>(MoviePlayStatus::Error), 7);
}

// Appended files wait for the one before to end; a new file replaces what plays and keeps what waits,
// replace-all drops that too.
TEST_F(MovieControllerTest, FileModesDecideWhatPlaysNext) {
    controller->UsePlayback(std::make_unique<Engine::PosterMoviePlayback>());
    const std::string first = timedMovie("first", 0.25);
    const std::string second = timedMovie("second", 0.25);
    const std::string third = timedMovie("third", 0.25);

    controller->SetFile(first);
    controller->SetFile(second, Engine::MovieFileMode::Append);
    EXPECT_EQ(controller->File(), first);
    controller->Play();
    // One frame prepares the first movie and two play it out; the appended file then takes its
    // place and is still preparing. The next three frames do the same for the second.
    Frames(3, kStep);
    EXPECT_EQ(controller->File(), second);
    EXPECT_EQ(controller->Status(), MoviePlayStatus::Prep);
    Frames(3, kStep);
    EXPECT_EQ(controller->Status(), MoviePlayStatus::PlayEnd);

    controller->SetFile(first, Engine::MovieFileMode::New);
    controller->SetFile(second, Engine::MovieFileMode::Append);
    // Drops both the current file and the one appended behind it.
    controller->SetFile(third, Engine::MovieFileMode::ReplaceAll);
    controller->Play();
    // Six frames were enough for two such movies above, so a second file left in the queue would
    // show here as the current one.
    Frames(6, kStep);
    EXPECT_EQ(controller->File(), third);
    EXPECT_EQ(controller->Status(), MoviePlayStatus::PlayEnd);
}

// The decoded pictures reach the material as its main texture from the frame they are shown in.
TEST_F(MovieControllerTest, ThePicturesGoIntoTheMaterialsMainTexture) {
    auto material = std::make_shared<Engine::Material>();
    controller->SetMaterial(material);
    controller->SetFile(SampleMovie());
    controller->Play();
    // One frame to prepare, then eight steps that bring the movie to the picture at 1.0 seconds.
    Frames(1 + 8, kStep);
    ASSERT_EQ(controller->Status(), MoviePlayStatus::Playing);
    const auto& texture = material->MainTexture();
    ASSERT_TRUE(texture);
    // The material holds the player's own texture object, not a copy of it.
    EXPECT_EQ(texture, controller->Playback().FrameTexture());
    // 24 pixels from the left edge lies well inside the square.
    EXPECT_TRUE(Near(PixelAt(*texture, SquareLeftAt(1.0) + 24, 160), {255, 255, 255, 255}));
}

}  // namespace
}  // namespace MovieTests
