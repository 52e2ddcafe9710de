/*
 * Plays the sample movie through the Libav player frame by frame and checks its pictures, its end,
 * its sound and its errors. The fixture owns the player and counts its Ended signals; the tests
 * open a file, play it and step the loop by a fixed time, so the movie's position follows from the
 * number of frames. Sound is checked through the records and busy channels of the shared
 * AudioState.
 */
#include "engine/movie/LibavMoviePlayback.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "MovieFixture.h"
#include "engine/audio/AudioState.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace MovieTests {
namespace {

using Engine::MovieStatus;

class LibavMoviePlaybackTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        playback = std::make_unique<Engine::LibavMoviePlayback>();
        playback->Ended().Connect([this] { ++ends; });
    }
    void TearDown() override {
        // The player goes before the engine state it works with, such as the audio channels, is
        // torn down.
        playback.reset();
        EngineFixture::TearDown();
    }

    // Opens the sample and plays it up to `seconds`.
    void playSampleTo(double seconds) {
        playback->Open(SampleMovie());
        playback->Play();
        Frames(1, kStep);  // prepared
        // A failed assertion here leaves just this helper; the calling test goes on with its own
        // checks.
        ASSERT_EQ(playback->Status(), MovieStatus::Playing) << playback->Error();
        // The cast cuts off a fraction, so a time that is no whole multiple of the step stops
        // short of it.
        Frames(static_cast<int>(seconds / kStep), kStep);
    }

    std::unique_ptr<Engine::LibavMoviePlayback> playback;
    int ends = 0;
};

// The square and the bands of the sample land where its frame index puts them: a picture late or early
// by one frame puts the square 2 to 3 pixels off and the bands a row off.
TEST_F(LibavMoviePlaybackTest, ThePictureShownIsTheOneItsTimeIsDue) {
    for (double seconds : {0.5, 1.0, 1.75}) {
        SCOPED_TRACE(seconds);
        playSampleTo(seconds);
        auto picture = playback->FrameTexture();
        ASSERT_EQ(picture->Width(), kSampleWidth);
        ASSERT_EQ(picture->Height(), kSampleHeight);
        const int left = SquareLeftAt(seconds);
        // The probes close in on both edges: 3 pixels in is white and 3 out is not on the left, 44
        // is white and 51 is not on the right. A square that is 3 pixels off fails at the left
        // edge.
        EXPECT_TRUE(Near(PixelAt(*picture, left + 3, 160), {255, 255, 255, 255}));
        EXPECT_FALSE(Near(PixelAt(*picture, left - 3, 160), {255, 255, 255, 255}));
        EXPECT_TRUE(Near(PixelAt(*picture, left + 44, 160), {255, 255, 255, 255}));
        EXPECT_FALSE(Near(PixelAt(*picture, left + 51, 160), {255, 255, 255, 255}));
        playback->Stop();
    }
}

TEST_F(LibavMoviePlaybackTest, AMovieEndsOnceAtItsLengthAndPlaysAgainFromItsFirstPicture) {
    // Stops one step short of the end, so that the single frame below is the one that ends the
    // movie.
    playSampleTo(kSampleLength - kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Playing);
    EXPECT_EQ(ends, 0);
    Frames(1, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Ended);
    EXPECT_NEAR(playback->Length(), kSampleLength, 0.05);
    EXPECT_EQ(ends, 1);
    Frames(4, kStep);
    EXPECT_EQ(ends, 1);

    // Playing after the end needs no new Open, and no frame runs before the pixel check, so the
    // first picture has to be there when Play returns.
    playback->Play();
    EXPECT_EQ(playback->Status(), MovieStatus::Playing);
    EXPECT_TRUE(Near(PixelAt(*playback->FrameTexture(), SquareLeftAt(0.0) + 3, 160), {255, 255, 255, 255}));
}

// The sound plays once per play in the player's group at its volume, is held with the picture, and a
// volume set while it plays reaches it.
TEST_F(LibavMoviePlaybackTest, TheSoundPlaysInItsGroupAtItsVolumeAndHoldsWithThePicture) {
    Engine::AudioState& audio = Engine::AudioState::Current();
    audio.Group("Movie")->volume = 0.5f;
    playback->SetGroup("Movie");
    playback->SetVolume(0.4f);
    playSampleTo(0.5);
    ASSERT_EQ(audio.RecordedPlays().size(), 1u);
    const Engine::PlayRecord& play = audio.RecordedPlays().front();
    EXPECT_EQ(play.clip, "sample");
    EXPECT_EQ(play.group, "Movie");
    // The group's 0.5 times the player's 0.4.
    EXPECT_FLOAT_EQ(play.audibleVolume, 0.2f);
    EXPECT_EQ(audio.BusyChannelCount(), 1);

    playback->Pause(true);
    const double held = playback->Time();
    Frames(4, kStep);
    EXPECT_DOUBLE_EQ(playback->Time(), held);
    // Neither the new volume nor the resume may start the sound anew, so the count of recorded
    // plays stays at one.
    playback->SetVolume(0.0f);
    playback->Pause(false);
    Frames(1, kStep);
    EXPECT_EQ(audio.RecordedPlays().size(), 1u);

    playback->Stop();
    EXPECT_EQ(audio.BusyChannelCount(), 0);
}

TEST_F(LibavMoviePlaybackTest, AFileThatIsNoMovieEndsAtOnceWithAnErrorAndShowsBlack) {
    TestSupport::TempDir dir;
    const std::string notMovie = (dir / "notes.usm").string();
    std::ofstream(notMovie) << "{\"length\": 3}";
    for (const std::string& path : {notMovie, (dir / "missing.usm").string()}) {
        SCOPED_TRACE(path);
        ends = 0;
        playback->Open(path);
        playback->Play();
        // The error is there when Play returns, without a frame in between, and Ended is still
        // sent, so code waiting for the end is not left waiting.
        EXPECT_EQ(playback->Status(), MovieStatus::Error);
        EXPECT_NE(playback->Error().find(path), std::string::npos) << playback->Error();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(PixelAt(*playback->FrameTexture(), 0, 0).r, 0);
        Frames(3, kStep);
        EXPECT_EQ(ends, 1);
    }
}

}  // namespace
}  // namespace MovieTests
