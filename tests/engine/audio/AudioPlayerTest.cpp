/*
 * Checks a player's life on the headless output, where stepping frames by kStep moves the sound on
 * and no device is needed. A test builds a player, starts it, runs frames and compares Time,
 * IsPlaying and the count of busy channels with the clip's length. The last tests read the list of
 * recorded plays, which a new session empties.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace AudioTests {
namespace {

using Engine::AudioOutput;

class AudioPlayerTest : public AudioFixture {};

TEST_F(AudioPlayerTest, APlayEndsWhenItsClipsLengthHasPassed) {
    auto* player = Player(Sine("tap", 0.5));
    ASSERT_TRUE(player->Play());
    // The one-shot gets a channel beside the player's own play, so two are busy at once.
    ASSERT_TRUE(player->PlayOneShot(Sine("chime", 0.25)));
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 2);

    Frames(2, kStep);
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 1) << "the one-shot ended at its own length";
    Frames(1, kStep);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.375);
    // The fourth step reaches 4 x 0.125 = 0.5 s, the clip's full length; the play ends there and
    // its time goes back to 0.
    Frames(1, kStep);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0.0);
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 0);
}

// A play given a start begins there and ends when the rest of its clip has passed; a looping one
// ignores it.
TEST_F(AudioPlayerTest, AStartTimeBeginsAPlayIntoItsClip) {
    auto* player = Player(Sine("music", 0.5));
    player->SetStartTime(0.25);
    ASSERT_TRUE(player->Play());
    EXPECT_DOUBLE_EQ(player->Time(), 0.25);
    Frames(1, kStep);
    EXPECT_TRUE(player->IsPlaying());
    Frames(1, kStep);
    EXPECT_FALSE(player->IsPlaying()) << "the rest of the clip has played";
    // A start beyond the clip is cut to its length: 9.0 becomes 0.5, and Play still reports
    // success.
    player->SetStartTime(9.0);
    ASSERT_TRUE(player->Play());
    EXPECT_DOUBLE_EQ(player->Time(), 0.5) << "no further than its length";
    player->SetLoop(true);
    player->SetStartTime(0.25);
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(player->Time(), 0.0);
}

TEST_F(AudioPlayerTest, ALoopWrapsAtItsLengthAndGoesOn) {
    auto* player = Player(Sine("hum", 0.5));
    player->SetLoop(true);
    player->Play();
    // Five steps make 0.625 s; less one length of 0.5 s, the loop stands at 0.125 s.
    Frames(5, kStep);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.125);
}

TEST_F(AudioPlayerTest, SoundRunsOnRealFrameTimeWhenTheGameIsStopped) {
    auto* player = Player(Sine("tap", 0.5));
    // With a time scale of 0 the game's own clock stands still, yet two steps must still move the
    // sound by 0.25 s.
    Engine::Time::SetTimeScale(0.0f);
    player->Play();
    Frames(2, kStep);
    EXPECT_DOUBLE_EQ(player->Time(), 0.25);
}

TEST_F(AudioPlayerTest, PauseKeepsThePlaceStopAndDisablingEndThePlay) {
    auto* player = Player(Sine("tap", 0.5));
    player->Play();
    Frames(1, kStep);
    player->Pause();
    // These three frames must add nothing to the time. A paused play also still counts as playing,
    // so IsPlaying alone does not tell that sound is moving.
    Frames(3, kStep);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPaused());
    EXPECT_DOUBLE_EQ(player->Time(), 0.125);
    player->UnPause();
    Frames(1, kStep);
    EXPECT_DOUBLE_EQ(player->Time(), 0.25);

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    // Disabling ends the play and gives its channel back, which the count of 0 confirms.
    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 0);
}

TEST_F(AudioPlayerTest, PlayingAgainStartsOverOnTheSameChannelAndAnotherClipStopsThePlay) {
    auto* player = Player(Sine("tap", 0.5));
    player->Play();
    Frames(2, kStep);
    player->Play();
    EXPECT_EQ(player->Time(), 0.0);
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 1);

    // The new clip is as long as the old one, so it is the change of clip that ends the play, not
    // a difference in length.
    player->SetClip(Sine("other", 0.5));
    EXPECT_FALSE(player->IsPlaying());
    player->SetClip(nullptr);
    EXPECT_FALSE(player->Play()) << "nothing to play";
}

TEST_F(AudioPlayerTest, EveryHeadlessPlayIsRecordedWithItsClipVolumeGroupAndTime) {
    Engine::VolumeGroups::SetVolume("SE", 0.5f);
    auto* player = Player(Sine("tap", 0.5), "SE");
    player->SetVolume(0.8f);
    // Two frames pass before the first play, so its record must carry time 0.25 and frame 2 rather
    // than zeros.
    Frames(2, kStep);
    player->Play();
    player->PlayOneShot(Sine("chime", 0.25), 0.5f);

    const std::vector<Engine::PlayRecord> plays = AudioOutput::RecordedPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "tap");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    // The record keeps both the player's own volume and what is heard: 0.8 times the group's 0.5
    // gives 0.4.
    EXPECT_FLOAT_EQ(plays[0].audibleVolume, 0.4f);
    EXPECT_EQ(plays[0].group, "SE");
    EXPECT_DOUBLE_EQ(plays[0].time, 0.25);
    EXPECT_EQ(plays[0].frame, 2);
    EXPECT_EQ(plays[1].clip, "chime");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f) << "a one-shot's volume is scaled by its player's";
    // The one-shot's 0.5 times the player's 0.8 is 0.4, and the group halves that again to 0.2.
    EXPECT_FLOAT_EQ(plays[1].audibleVolume, 0.2f);
}

TEST_F(AudioPlayerTest, ANewSessionStartsWithNoSoundAndNoRecords) {
    Player(Sine("tap", 0.5))->Play();
    RestartSession();
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 0);
    EXPECT_TRUE(AudioOutput::RecordedPlays().empty());
}

}  // namespace
}  // namespace AudioTests
