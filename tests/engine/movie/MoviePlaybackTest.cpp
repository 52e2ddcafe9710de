/*
 * Drives a movie player frame by frame over small JSON files written on the spot, and checks its
 * states, its clock and its end signal. A test opens a file, asks it to prepare or play, then
 * steps frames of an eighth of a second. End signals land in one counter, so a missing end and a
 * repeated one both show. The fixture drops the player before it tears the engine down.
 */
#include "engine/movie/MoviePlayback.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/loop/Time.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace MovieTests {
namespace {

using Engine::MovieStatus;

constexpr float kStep = 0.125f;

class MoviePlaybackTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        playback = Engine::MoviePlayback::Create();
        playback->Ended().Connect([this] { ++ends; });
    }
    void TearDown() override {
        playback.reset();
        EngineFixture::TearDown();
    }

    std::string MovieFile(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before a test opens the path.
        std::ofstream(path) << text;
        return path;
    }

    TestSupport::TempDir dir;
    std::unique_ptr<Engine::MoviePlayback> playback;
    int ends = 0;
};

TEST_F(MoviePlaybackTest, AMovieEndsOnceAfterItsLengthInRealFrameTime) {
    // With a time scale of zero, scaled time stands still, so the movie can reach its end only on
    // real frame time.
    Engine::Time::SetTimeScale(0.0f);
    playback->Open(MovieFile("intro.usm", R"({"length": 0.5})"));
    playback->Play();
    EXPECT_EQ(playback->Status(), MovieStatus::Preparing);
    Frames(1, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Playing);
    EXPECT_EQ(playback->Length(), 0.5);
    Frames(3, kStep);
    EXPECT_DOUBLE_EQ(playback->Time(), 0.375);
    EXPECT_EQ(ends, 0);
    // The first frame prepared the movie and left its time at 0; this is the fourth after it, and
    // 4 x 0.125 = 0.5 is the whole length.
    Frames(1, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Ended);
    EXPECT_EQ(playback->Time(), 0.5);
    Frames(3, kStep);
    EXPECT_EQ(ends, 1);

    playback->Play();
    // A replay has no preparing frame: four steps cover the 0.5 seconds.
    Frames(4, kStep);
    EXPECT_EQ(ends, 2) << "played again from the start";
}

TEST_F(MoviePlaybackTest, PauseHoldsTheMovieAndStopRewindsItWithoutAnEnd) {
    playback->Open(MovieFile("intro.usm", R"({"length": 1.0})"));
    playback->Prepare();
    Frames(2, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Ready);
    EXPECT_EQ(playback->Time(), 0.0);
    playback->Play();
    Frames(2, kStep);
    playback->Pause(true);
    Frames(4, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Paused);
    EXPECT_DOUBLE_EQ(playback->Time(), 0.25);
    playback->Pause(false);
    Frames(1, kStep);
    EXPECT_DOUBLE_EQ(playback->Time(), 0.375);

    playback->Stop();
    // Ten steps are 1.25 seconds, longer than the movie, so a movie still running after Stop would
    // raise its end here.
    Frames(10, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::None);
    EXPECT_EQ(playback->Time(), 0.0);
    EXPECT_EQ(ends, 0);
}

TEST_F(MoviePlaybackTest, AMovieThatCannotPlayEndsAtOnceWithItsError) {
    const struct {
        const char* name;
        const char* text;  // none: no file at all
    } cases[] = {
        {"missing.usm", nullptr},
        {"empty.usm", R"({"length": 0})"},
        {"negative.usm", R"({"length": -2.5})"},
        {"no-length.usm", R"({"title": "intro"})"},
        {"not-json.usm", "\x1a\x45\xdf\xa3 video bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.text ? MovieFile(c.name, c.text) : (dir / c.name).string();
        ends = 0;
        playback->Open(path);
        playback->Play();
        EXPECT_EQ(playback->Status(), MovieStatus::Error);
        EXPECT_NE(playback->Error().find(path), std::string::npos) << playback->Error();
        // No frame has run since Play, so the end is raised within the calls above; the second
        // Play must not raise another.
        EXPECT_EQ(ends, 1);
        playback->Play();
        Frames(3, kStep);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(playback->Status(), MovieStatus::Error);
        EXPECT_EQ(playback->FrameTexture(), nullptr) << "black";
    }
}

TEST_F(MoviePlaybackTest, AListenerMayDropThePlayerWhenItEnds) {
    playback->Open(MovieFile("intro.usm", R"({"length": 0.125})"));
    // Destroys the player from inside its own signal, while the fixture's counting listener must
    // still be heard. The first frame prepares, the second ends the movie and the third runs with
    // no player left.
    playback->Ended().Connect([this] { playback.reset(); });
    playback->Play();
    Frames(3, kStep);
    EXPECT_EQ(playback, nullptr);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace MovieTests
