/*
 * Plays cues through CuePlayer and checks what the returned playback, the player and the audio
 * output report. SetUp registers the configuration and two banks: a one-shot cue with a short and
 * a long track, and a looping cue whose tracks depend on a selector label. The tests then move
 * time on with Frames and change labels, categories or pauses between checks. A playback handle
 * keeps answering after its sound has ended, which is how the ends are seen.
 */
#include "engine/cues/CuePlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/cues/CueFixture.h"
#include "engine/cues/CueLibrary.h"

namespace CueTests {
namespace {
namespace CuePlayerTests {

using AudioTests::kStep;
using Engine::AudioOutput;
using Engine::CuePlaybackStatus;
using Engine::CuePlayerStatus;
using Engine::VolumeGroups;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CuePlayerTest : public CueFixture {
protected:
    void SetUp() override {
        CueFixture::SetUp();
        RegisterConfig();
        // The tracks last 0.25 and 0.5 seconds and have no selector, so both sound in every play.
        ASSERT_TRUE(Register("ui", {{"Tap", "SE", false, {{0.25}, {0.5}}}}));
        // The first track is tied to no label, the others to Default and Edit. Gacha is in the
        // configuration but has no track here.
        ASSERT_TRUE(Register(
            "home",
            {{"BgmHome", "BGM", true, {{1.0}, {1.0, "MenuBGM", "Default"}, {1.0, "MenuBGM", "Edit"}}}}));
    }
};

TEST_F(CuePlayerTest, ACueSoundsAllItsTracksInItsCategoryAndEndsWithItsLongest) {
    auto* source = Source("ui", "Tap");
    EXPECT_EQ(source->Status(), CuePlayerStatus::Stopped) << "before any play";
    const Engine::CuePlayback playback = source->Play();
    EXPECT_EQ(playback.Status(), CuePlaybackStatus::Playing);
    EXPECT_EQ(source->Status(), CuePlayerStatus::Playing);
    const auto plays = AudioOutput::RecordedPlays();
    // One play of the cue makes one output play per track.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].group, "SE");
    EXPECT_EQ(plays[1].group, "SE");

    // Two steps outlast the 0.25 second track but not the 0.5 second one; two more end the cue.
    Frames(2, kStep);
    EXPECT_EQ(playback.AudibleVolumes().size(), 1u) << "the short track has ended, the long one sounds";
    EXPECT_EQ(playback.Status(), CuePlaybackStatus::Playing);
    Frames(2, kStep);
    EXPECT_EQ(playback.Status(), CuePlaybackStatus::Removed);
    EXPECT_THAT(playback.AudibleVolumes(), IsEmpty());
    // A cue that runs out leaves the player at PlayEnd, whereas Stop leaves it at Stopped.
    EXPECT_EQ(source->Status(), CuePlayerStatus::PlayEnd);
}

TEST_F(CuePlayerTest, AStopEndsEveryPlayOfThePlayerAndAPlayThatCannotStartIsAnError) {
    auto* source = Source("ui", "Tap");
    const Engine::CuePlayback first = source->Play();
    const Engine::CuePlayback second = source->Play();
    EXPECT_NE(first, second) << "a new play sounds beside the one before";
    source->Stop();
    EXPECT_EQ(first.Status(), CuePlaybackStatus::Removed);
    EXPECT_EQ(second.Status(), CuePlaybackStatus::Removed);
    EXPECT_EQ(source->Status(), CuePlayerStatus::Stopped);
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 0);

    source->SetCue("NoSuchCue");
    // Play still returns a handle when the cue is unknown; the handle reads as Removed and the
    // player holds the error.
    EXPECT_EQ(source->Play().Status(), CuePlaybackStatus::Removed);
    EXPECT_EQ(source->Status(), CuePlayerStatus::Error);
    EXPECT_EQ(Source("no-such-bank", "Tap")->Play().Id(), 0u);
}

TEST_F(CuePlayerTest, ALabelChangeReachesARunningPlayAtOnceWithoutARestart) {
    auto* source = Source("home", "BgmHome");
    const Engine::CuePlayback playback = source->Play();
    // The volumes come in track order. The Edit track is running too, at volume 0, which is what
    // lets a label change take effect without a restart.
    EXPECT_THAT(playback.AudibleVolumes(), ElementsAre(1.0f, 1.0f, 0.0f))
        << "the configuration's first label";

    source->SetSelectorLabel("MenuBGM", "Edit");
    EXPECT_THAT(playback.AudibleVolumes(), ElementsAre(1.0f, 1.0f, 0.0f)) << "a label is for later plays";
    // Update carries the player's present labels to a play that is already running.
    source->Update(playback);
    EXPECT_THAT(playback.AudibleVolumes(), ElementsAre(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(AudioOutput::RecordedPlays().size(), 3u) << "the tracks went on; none started again";

    source->SetSelectorLabel("MenuBGM", "Gacha");
    source->Update(playback);
    // With no track for Gacha both labelled tracks fall silent, and the track without a selector
    // sounds on.
    EXPECT_THAT(playback.AudibleVolumes(), ElementsAre(1.0f, 0.0f, 0.0f)) << "a label no track has";
    // A new play takes the label set before it, with no Update.
    EXPECT_THAT(source->Play().AudibleVolumes(), ElementsAre(1.0f, 0.0f, 0.0f));
}

TEST_F(CuePlayerTest, CategoryVolumeMuteAndPauseReachEveryPlayOfTheCategory) {
    const Engine::CuePlayback tap = Source("ui", "Tap")->Play();
    const Engine::CuePlayback music = Source("home", "BgmHome")->Play();
    VolumeGroups::SetVolume("SE", 0.5f);
    EXPECT_THAT(tap.AudibleVolumes(), ElementsAre(0.5f, 0.5f));
    VolumeGroups::SetMuted("SE", true);
    EXPECT_THAT(tap.AudibleVolumes(), ElementsAre(0.0f, 0.0f));
    EXPECT_THAT(music.AudibleVolumes(), ElementsAre(1.0f, 1.0f, 0.0f)) << "another category";

    VolumeGroups::SetPaused("SE", true);
    // Eight steps are twice what the longer track needs, so the play could not still be there if
    // time had passed for it.
    Frames(8, kStep);
    EXPECT_EQ(tap.Status(), CuePlaybackStatus::Playing) << "a paused category's plays stand still";
    VolumeGroups::SetPaused("SE", false);
    // SE is still muted here: a muted play runs to its end all the same. The music has by now run
    // longer than its one-second tracks, so only its loop keeps it playing.
    Frames(4, kStep);
    EXPECT_EQ(tap.Status(), CuePlaybackStatus::Removed);
    EXPECT_EQ(music.Status(), CuePlaybackStatus::Playing) << "a looping cue goes on";
}

TEST_F(CuePlayerTest, APausedPlayStandsStillUntilItResumes) {
    auto* source = Source("ui", "Tap");
    const Engine::CuePlayback paused = source->Play();
    // The second play of the same cue shows that a pause belongs to one playback and not to the
    // player.
    const Engine::CuePlayback running = source->Play();
    paused.Pause(true);
    running.Pause(false);
    EXPECT_TRUE(paused.IsPaused());
    EXPECT_FALSE(running.IsPaused()) << "resuming a play that is not paused changes nothing";
    Frames(4, kStep);
    EXPECT_EQ(running.Status(), CuePlaybackStatus::Removed);
    EXPECT_EQ(paused.Status(), CuePlaybackStatus::Playing);
    EXPECT_EQ(source->Status(), CuePlayerStatus::Playing) << "a paused play still counts";
    paused.Pause(false);
    // The full four steps are given again, since the paused play had used up none of its time.
    Frames(4, kStep);
    EXPECT_EQ(paused.Status(), CuePlaybackStatus::Removed);
}

TEST_F(CuePlayerTest, UnregisteringABankOrDestroyingItsPlayerStopsItsPlays) {
    const Engine::CuePlayback tap = Source("ui", "Tap")->Play();
    auto* musicSource = Source("home", "BgmHome");
    const Engine::CuePlayback music = musicSource->Play();
    Engine::CueLibrary::UnregisterBank("ui");
    EXPECT_EQ(tap.Status(), CuePlaybackStatus::Removed);
    EXPECT_EQ(Engine::CueLibrary::FindBank("ui"), nullptr);
    EXPECT_EQ(music.Status(), CuePlaybackStatus::Playing);

    Engine::Destroy(musicSource);
    // The destruction is given a frame before its effect on the play is checked.
    Frames(1, kStep);
    EXPECT_EQ(music.Status(), CuePlaybackStatus::Removed);
    // The ui plays went with their bank and the music with its player, so no channel may be left.
    EXPECT_EQ(AudioOutput::PlayingChannelCount(), 0);
}

}  // namespace CuePlayerTests
}  // namespace
}  // namespace CueTests
