/*
 * Runs AudioOutput against SDL itself, with SDL's dummy driver as a device that opens and a
 * made-up name as one that does not. UseDriver has to come before AudioOutput::Open, because SDL
 * reads SDL_AUDIODRIVER when its audio starts. After that SDL_mixer's own channel counts tell
 * whether plays reached the mixer, and RecordedPlays tells which ones ran headless.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioFixture.h"
#include "support/LogCapture.h"

namespace AudioTests {
namespace {

using Engine::AudioOutput;

// Runs SDL's audio on the named driver for one test, and puts the environment back after it.
class AudioDeviceTest : public AudioFixture {
protected:
    void UseDriver(const char* driver) {
        // The old value is copied into a string because the pointer from getenv may go stale once
        // the variable is set again.
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) {
            previousDriver_ = before;
        }
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    }

    // The base teardown goes first, while the test's driver is still named in the environment.
    void TearDown() override {
        AudioFixture::TearDown();
        if (previousDriver_) {
            SDL_setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    // Empty when the variable was not set; TearDown then removes it instead of leaving it set to
    // an empty text.
    std::optional<std::string> previousDriver_;
};

TEST_F(AudioDeviceTest, TheRealOutputOpensOnceAndPlaysAClipOnTheMixer) {
    UseDriver("dummy");
    ASSERT_TRUE(AudioOutput::Open());
    EXPECT_TRUE(AudioOutput::Open()) << "a second open finds it open";
    EXPECT_TRUE(AudioOutput::IsOpen());

    auto clip = Sine("tap", 0.5);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5, 1e-3) << "read from the samples converted for the device";
    auto* player = Player(clip);
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // SDL_mixer still counts a paused channel as playing, so Mix_Paused is what shows the pause.
    player->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    player->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(AudioOutput::RecordedPlays().empty()) << "only headless plays are recorded";

    AudioOutput::Close();
    EXPECT_FALSE(AudioOutput::IsOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioDeviceTest, AClipLoadedHeadlessIsDecodedForTheDeviceWhenItFirstPlaysThere) {
    auto wav = Sine("tap", 0.5);
    auto ogg = Engine::SoundClip::FromFile(std::string(BREVANT_AUDIO_FIXTURES) + "/tone.ogg");
    ASSERT_NE(ogg, nullptr);
    UseDriver("dummy");
    ASSERT_TRUE(AudioOutput::Open());
    EXPECT_TRUE(Player(wav)->Play());
    EXPECT_TRUE(Player(ogg)->Play());
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(AudioDeviceTest, AnOutputThatCannotStartIsLoggedAndSoundStaysHeadless) {
    UseDriver("no-such-driver");
    TestSupport::LogCapture log;
    EXPECT_FALSE(AudioOutput::Open());
    EXPECT_FALSE(AudioOutput::IsOpen());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("headless"), std::string::npos);

    auto* player = Player(Sine("tap", 0.25));
    EXPECT_TRUE(player->Play());
    // Two steps of 0.125 s use up the 0.25 s clip, so the play ends on frame time with no device
    // behind it.
    Frames(2, kStep);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(AudioOutput::RecordedPlays().size(), 1u);
}

}  // namespace
}  // namespace AudioTests
