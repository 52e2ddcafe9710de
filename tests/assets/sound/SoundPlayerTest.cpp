/*
 * Runs a started sound player against real banks in the test's folders and checks start-up, bank
 * registration, voice priorities and the category controls. A bank file has to be on the device
 * before it is registered, and registered before a cue can play from it. The general voice and the
 * puzzle voice are two separate slots with different rules for who may cut in. The puzzle slot
 * does not free itself: UpdateVoSource has to be called after a frame to notice that its voice has
 * ended.
 */
#include "assets/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound/SoundPlayerFixture.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/cues/CueLibrary.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace SoundPlayerTests {

namespace fs = std::filesystem;
using Brevant::MiddlewareWrapper::SoundSource;
using Engine::VolumeGroups;

constexpr const char* kVoice = "voice/Member00012101.acb";
// It has to differ from the two priorities below, because cueOf picks the cue by value, and it
// must not be negative, because hold takes that as an empty slot.
constexpr int kOrdinary = 50;
constexpr int kGameEnd = Brevant::Core::Manager::SoundPlayer::GameEndPriority;
constexpr int kCross = Brevant::Core::Manager::SoundPlayer::CrossVoicePriority;

class SoundPlayerTest : public SoundPlayerFixture {
protected:
    void SetUp() override {
        SoundPlayerFixture::SetUp();
        ASSERT_EQ(StartUp(player), 1);
        // Each cue lasts 0.5 s, which is four frames of 0.125 s in the tests that count time.
        PutBank(kVoice, {{"Ordinary", "CV", false, {{0.5}}},
                         {"End", "CV", false, {{0.5}}},
                         {"Cross", "CV", false, {{0.5}}}});
        // This first registration is part of every test, so the count for this bank starts at 1.
        player.RegisterAcb(kVoice);
    }

    // The puzzle slot holding a voice of that priority, or nothing for -1.
    std::optional<SoundSource> hold(int priority) {
        if (priority < 0) {
            return std::nullopt;
        }
        return player.PlayPuzzleVoice(kVoice, cueOf(priority), priority, nullptr);
    }
    // Every priority gets its own cue, and any value other than the two special ones falls through
    // to Ordinary.
    static std::string cueOf(int priority) {
        return priority == kCross ? "Cross" : priority == kGameEnd ? "End" : "Ordinary";
    }

    SoundPlayer player;
};

TEST_F(SoundPlayerTest, StartUpCopiesTheBuiltInsAtEveryStartAndRegistersThem) {
    EXPECT_TRUE(player.IsAcfRegistered);
    EXPECT_NE(player.GetCueSheet("MainPreset.acb"), nullptr);
    EXPECT_NE(player.GetCueSheet("MainTop.acb"), nullptr);
    // Start-up also hangs the sound object below the parent it was given.
    EXPECT_EQ(soundObject->GetTransform()->Parent(), parent->GetTransform());
    std::optional<SoundSource> select = player.PlaySound("MainPreset.acb", "SeSelect");
    ASSERT_TRUE(select);
    EXPECT_TRUE(select->IsPlaying());

    // The stale text differs in length from the real bank, so comparing file sizes is enough to
    // see that the second start replaced it.
    TestSupport::WriteFile(DeviceBank("MainTop.acb"), "a stale copy");
    SoundPlayer next;
    ASSERT_EQ(StartUp(next), 1);
    EXPECT_EQ(fs::file_size(DeviceBank("MainTop.acb")), fs::file_size(CarriedSound() / "Acb" / "MainTop.acb"))
        << "overwritten from the application";
}

TEST_F(SoundPlayerTest, AFailedBuiltInCopyIsLoggedAndWhatExistsIsRegistered) {
    // The fixture's player is taken down first, so that what is found registered afterwards comes
    // from the new one.
    player.Delete();
    // Both the device copy and its source are removed. With the device copy left in place, the
    // bank would still exist and could be registered although the copying failed.
    fs::remove(DeviceBank("MainTop.acb"));
    fs::remove(CarriedSound() / "Acb" / "MainTop.acb");
    // The capture begins just before the second start, so the single error counted below belongs
    // to that start.
    TestSupport::LogCapture log;
    SoundPlayer next;
    EXPECT_EQ(StartUp(next), 1) << "onEnd runs all the same";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("MainTop.acb"), std::string::npos);
    EXPECT_TRUE(next.IsAcfRegistered);
    EXPECT_NE(next.GetCueSheet("MainPreset.acb"), nullptr);
    EXPECT_EQ(next.GetCueSheet("MainTop.acb"), nullptr);
}

TEST_F(SoundPlayerTest, ABankIsCountedPerRegistrationWithOneSourceAndTheLastRemovalUnregistersIt) {
    // The count already includes the source of the voice bank registered in the set-up.
    const int before = Sources();
    player.RegisterAcb(kVoice);
    EXPECT_EQ(Sources(), before) << "one source however often registered";
    // One registration from the set-up and one from this test.
    EXPECT_EQ(player.RegistrationCount(kVoice), 2);
    std::optional<SoundSource> voice = player.PlaySound(kVoice, "Ordinary");
    ASSERT_TRUE(voice);

    player.RemoveAcb(kVoice);
    EXPECT_TRUE(voice->IsPlaying()) << "the other registration still holds it";
    EXPECT_NE(Engine::CueLibrary::FindBank(kVoice), nullptr);
    // The count goes from 1 to 0 here, and that stops the playing voice, drops the cue sheet and
    // unregisters the bank, all before the call returns.
    player.RemoveAcb(kVoice);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(player.GetCueSheet(kVoice), nullptr);
    EXPECT_EQ(Engine::CueLibrary::FindBank(kVoice), nullptr);
    // The source component itself disappears only with the next frame, so counting before this
    // line could still find it.
    Frames(1);
    EXPECT_EQ(Sources(), before - 1);
    player.RemoveAcb(kVoice);
    player.RemoveAcb("voice/Member00000001.acb");
    EXPECT_EQ(Sources(), before - 1) << "removing what is not registered does nothing";

    // Neither registration yields a cue sheet: the first name is well formed but has no file
    // behind it, the second is refused as a name.
    player.RegisterAcb("voice/Member00000001.acb");
    player.RegisterAcb("voice/../../System/keys.acb");
    EXPECT_EQ(player.GetCueSheet("voice/Member00000001.acb"), nullptr) << "no file";
    EXPECT_EQ(player.GetCueSheet("voice/../../System/keys.acb"), nullptr) << "no bank name";
}

TEST_F(SoundPlayerTest, APlayNeedsABankACueAndARegistration) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(player.PlaySound("", "SeSelect"));
    EXPECT_FALSE(player.PlaySound("MainPreset.acb", ""));
    // Each call with an empty argument adds exactly one message, in the order of the calls.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"SoundManager: '_acbName' is null or Empty.",
                                                      "SoundManager: '_cueName' is null or Empty."}));
    EXPECT_FALSE(player.PlaySound("main/MainHome.acb", "BgmHome")) << "not registered: none, no message";
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(SoundPlayerTest, TheGeneralVoiceNeedsAHigherPriorityAndMinusOneAlwaysPlays) {
    int played = 0;
    // The callback is counted because it tells whether a voice took the slot, which the returned
    // handle alone does not.
    auto count = [&played] { ++played; };
    std::optional<SoundSource> first = player.PlayVoice(kVoice, "Ordinary", 10, count);
    ASSERT_TRUE(first);
    // The slot holds priority 10, and 10 against 10 is not higher, so the result is empty and the
    // first voice goes on.
    EXPECT_FALSE(player.PlayVoice(kVoice, "End", 10, count)) << "an equal priority plays nothing";
    EXPECT_TRUE(first->IsPlaying());
    std::optional<SoundSource> free = player.PlayVoice(kVoice, "End", -1, count);
    ASSERT_TRUE(free);
    EXPECT_TRUE(first->IsPlaying()) << "-1 leaves the slot alone";
    EXPECT_EQ(played, 1) << "and calls nothing";
    // The slot still holds 10 after the play with -1, so 11 wins, stops the first voice and raises
    // the count to 2.
    std::optional<SoundSource> higher = player.PlayVoice(kVoice, "Cross", 11, count);
    ASSERT_TRUE(higher);
    EXPECT_FALSE(first->IsPlaying()) << "the slot's voice is stopped";
    EXPECT_EQ(played, 2);
    EXPECT_FALSE(player.IsPlayingVoice()) << "the general voice never marks the puzzle slot";
}

TEST_F(SoundPlayerTest, ThePuzzleSlotLetsAGameEndVoiceCutInAndRefusesACrossVoiceAfterIt) {
    std::optional<SoundSource> ordinary = player.PlayPuzzleVoice(kVoice, "Ordinary", kOrdinary, nullptr);
    ASSERT_TRUE(ordinary);
    EXPECT_TRUE(player.IsPlayingVoice());
    std::optional<SoundSource> end = player.PlayPuzzleVoice(kVoice, "End", kGameEnd, nullptr);
    ASSERT_TRUE(end);
    EXPECT_FALSE(ordinary->IsPlaying());
    EXPECT_TRUE(end->IsPlaying());
    // A refused cross voice gets an empty result, unlike the refused ordinary voice below, which
    // gets a handle.
    EXPECT_FALSE(player.PlayPuzzleVoice(kVoice, "Cross", kCross, nullptr))
        << "a cross voice now returns none";
    // A handle returned here does not prove that the new voice started. A caller who needs to know
    // has to use the callback or compare the playback.
    std::optional<SoundSource> kept = player.PlayPuzzleVoice(kVoice, "Ordinary", kOrdinary, nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->playback, end->playback) << "an ordinary voice gets the game-end voice's handle";
    EXPECT_TRUE(end->IsPlaying());
}

// New voice against what the slot holds.
enum class Outcome { Plays, CurrentReturned, NoneReturned };
// One row gives what the slot holds, what is asked for and what must come of it.
struct SlotCase {
    int held;  // -1: nothing
    int priority;
    Outcome outcome;
};

TEST_F(SoundPlayerTest, ThePuzzleSlotFollowsItsOutcomeTable) {
    // The rows cover all 12 pairs of four slot states and three new priorities. For example, with
    // a game-end voice held, an ordinary voice gets the current handle and a cross voice gets
    // nothing.
    const std::vector<SlotCase> table = {
        {-1, kOrdinary, Outcome::Plays},
        {-1, kGameEnd, Outcome::Plays},
        {-1, kCross, Outcome::Plays},
        {kOrdinary, kOrdinary, Outcome::CurrentReturned},
        {kOrdinary, kGameEnd, Outcome::Plays},
        {kOrdinary, kCross, Outcome::Plays},
        {kGameEnd, kOrdinary, Outcome::CurrentReturned},
        {kGameEnd, kGameEnd, Outcome::CurrentReturned},
        {kGameEnd, kCross, Outcome::NoneReturned},
        {kCross, kOrdinary, Outcome::CurrentReturned},
        {kCross, kGameEnd, Outcome::CurrentReturned},
        {kCross, kCross, Outcome::NoneReturned},
    };
    for (const SlotCase& c : table) {
        const std::string what = "holding " + std::to_string(c.held) + ", new " + std::to_string(c.priority);
        // The slot is empty at this point in every round, so the voice to be held always gets in;
        // the first three rows prove that for each priority.
        std::optional<SoundSource> held = hold(c.held);
        int played = 0;
        std::optional<SoundSource> got =
            player.PlayPuzzleVoice(kVoice, cueOf(c.priority), c.priority, [&played] { ++played; });
        switch (c.outcome) {
            case Outcome::Plays:
                ASSERT_TRUE(got) << what;
                EXPECT_TRUE(got->IsPlaying()) << what;
                EXPECT_EQ(played, 1) << what;
                // Only the rows with -1 have no held voice. The other two outcomes use held
                // without asking, so a row with -1 may expect nothing but Plays.
                if (held) {
                    EXPECT_FALSE(held->IsPlaying()) << what << ": the voice it held is stopped";
                }
                // The cross voice flag follows the voice now in the slot, so it has to be false
                // after an ordinary or game-end voice.
                EXPECT_EQ(player.IsPlayingCrossVoice(), c.priority == kCross) << what;
                break;
            case Outcome::CurrentReturned:
                ASSERT_TRUE(got) << what;
                // The same playback means the caller was handed the voice already in the slot, and
                // the callback count of 0 confirms that nothing new began.
                EXPECT_EQ(got->playback, held->playback) << what;
                EXPECT_TRUE(held->IsPlaying()) << what;
                EXPECT_EQ(played, 0) << what;
                break;
            case Outcome::NoneReturned:
                EXPECT_FALSE(got) << what;
                EXPECT_TRUE(held->IsPlaying()) << what;
                EXPECT_EQ(played, 0) << what;
                break;
        }
        // Stopping the sounds ends the voice, and the update after it is what empties the slot. In
        // the other order the slot would still be taken when the next row starts.
        player.StopAllSound();
        player.UpdateVoSource();
        // An assertion rather than an expectation, because a slot left full would falsify every
        // row that follows.
        ASSERT_FALSE(player.IsPlayingVoice()) << what;
    }
}

TEST_F(SoundPlayerTest, TheSlotIsFreedTheFrameAfterItsVoiceEndsAndStaysFreeForAnUnregisteredBank) {
    // Updating with nothing in the slot has to be harmless, since the update is called whether or
    // not a voice plays.
    player.UpdateVoSource();
    EXPECT_FALSE(player.IsPlayingVoice()) << "an empty slot stays empty";
    ASSERT_TRUE(player.PlayPuzzleVoice(kVoice, "Cross", kCross, nullptr));
    EXPECT_TRUE(player.IsPlayingCrossVoice());
    for (int frame = 0; frame < 3; ++frame) {
        // The frame moves the sound forward first and the update then looks at it; three rounds
        // make 0.375 s.
        Frames(1, 0.125f);
        player.UpdateVoSource();
    }
    EXPECT_TRUE(player.IsPlayingVoice()) << "0.375 s of 0.5 s have passed";
    // The fourth step reaches 0.5 s, the full length of the cue, and the update after it frees the
    // slot.
    Frames(1, 0.125f);
    player.UpdateVoSource();
    EXPECT_FALSE(player.IsPlayingVoice());
    EXPECT_FALSE(player.CurVoSource());

    // This bank was never registered, so no voice starts. Had the slot been marked as taken all
    // the same, no ending voice would clear it.
    EXPECT_FALSE(player.PlayPuzzleVoice("voice/Member00000002.acb", "Ordinary", kOrdinary, nullptr));
    EXPECT_FALSE(player.IsPlayingVoice()) << "no handle could ever free it";
    // A play that succeeds afterwards confirms that the failed one left the slot free.
    EXPECT_TRUE(player.PlayPuzzleVoice(kVoice, "Ordinary", kOrdinary, nullptr));
}

TEST_F(SoundPlayerTest, CategoryOperationsReachTheMusicEffectAndVoiceGroups) {
    player.MuteSe();
    EXPECT_TRUE(VolumeGroups::IsMuted("SE"));
    EXPECT_FALSE(VolumeGroups::IsMuted("BGM"));
    player.MuteAllSound();
    EXPECT_TRUE(VolumeGroups::IsMuted("BGM") && VolumeGroups::IsMuted("CV"));
    // Lifting the mute of one category after muting all of them must work on its own, without
    // waiting for the general unmute.
    player.UnmuteVoice();
    EXPECT_FALSE(VolumeGroups::IsMuted("CV"));
    player.UnmuteAllSound();
    EXPECT_FALSE(VolumeGroups::IsMuted("SE"));

    player.SetBgmVolume(0.25f);
    player.SetSeVolume(0.5f);
    player.SetVoiceVolume(0.75f);
    // The music volume is read from the group itself and the other two through the player, so both
    // ways of reading are covered.
    EXPECT_FLOAT_EQ(VolumeGroups::Volume("BGM"), 0.25f);
    EXPECT_FLOAT_EQ(player.SeVolume(), 0.5f);
    EXPECT_FLOAT_EQ(player.VoiceVolume(), 0.75f);

    std::optional<SoundSource> voice = player.PlaySound(kVoice, "Ordinary");
    player.PauseAllSound();
    // Eight paused frames are 1.0 s, twice the length of the cue, yet it still counts as playing
    // because its time stands still.
    Frames(8, 0.125f);
    EXPECT_TRUE(voice->IsPlaying());
    player.ResumeAllSound();
    // Five frames are 0.625 s, more than the whole 0.5 s of the cue, so it ends after the resume.
    Frames(5, 0.125f);
    EXPECT_FALSE(voice->IsPlaying());
    // Stopping a bank that is not registered only has to return; nothing is checked.
    player.StopSound("voice/Member00000009.acb");

    player.Delete();
    // The cue sheets are gone as soon as Delete returns, while their sources need one more frame
    // to leave the sound object.
    EXPECT_EQ(player.GetCueSheet("MainPreset.acb"), nullptr);
    Frames(1);
    EXPECT_EQ(Sources(), 0);
}

}  // namespace SoundPlayerTests
}  // namespace
}  // namespace AssetsTests
