/*
 * Checks how a named group's volume, mute and pause act on the players in it. Three players are
 * already sounding when each test begins, two in one group and one in another, so a change to the
 * first group can be seen on two players while the third shows that it went no further. Loudness
 * is read from AudibleVolume and progress from Time, which keeps muting and pausing apart.
 */
#include "engine/audio/VolumeGroups.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/AudioOutput.h"

namespace AudioTests {
namespace {

using Engine::VolumeGroups;

class VolumeGroupsTest : public AudioFixture {
protected:
    // The clips last 1 s, longer than the 0.75 s that the longest test runs, so no play ends by
    // itself. The base SetUp has to come first, since the players are created in the session it
    // prepares.
    void SetUp() override {
        AudioFixture::SetUp();
        effect = Player(Sine("tap", 1.0), "SE");
        otherEffect = Player(Sine("swish", 1.0), "SE");
        music = Player(Sine("theme", 1.0), "BGM");
        for (auto* player : {effect, otherEffect, music}) {
            player->SetVolume(0.8f);
            player->Play();
        }
    }

    Engine::AudioPlayer* effect = nullptr;
    Engine::AudioPlayer* otherEffect = nullptr;
    Engine::AudioPlayer* music = nullptr;
};

TEST_F(VolumeGroupsTest, MutingAGroupSilencesItsPlayersAtOnceAndLeavesThemPlaying) {
    VolumeGroups::SetMuted("SE", true);
    // Checked before any frame has run: the mute must work at once and not at the next update.
    EXPECT_EQ(effect->AudibleVolume(), 0.0f);
    EXPECT_EQ(otherEffect->AudibleVolume(), 0.0f);
    EXPECT_FLOAT_EQ(music->AudibleVolume(), 0.8f);
    Frames(2, kStep);
    EXPECT_DOUBLE_EQ(effect->Time(), 0.25) << "muted, not paused";

    VolumeGroups::SetMuted("SE", false);
    EXPECT_FLOAT_EQ(effect->AudibleVolume(), 0.8f);
}

TEST_F(VolumeGroupsTest, PausingAGroupHoldsItsPlayersInPlaceUntilItResumes) {
    Frames(1, kStep);
    VolumeGroups::SetPaused("SE", true);
    auto* late = Player(Sine("late", 0.25), "SE");
    // The play is accepted although its group is paused, but its time stays at 0. Four steps would
    // be 0.5 s, twice this clip's length, so it would have ended had it been running.
    late->Play();
    Frames(4, kStep);
    EXPECT_DOUBLE_EQ(effect->Time(), 0.125);
    EXPECT_DOUBLE_EQ(otherEffect->Time(), 0.125);
    EXPECT_TRUE(late->IsPlaying()) << "a play started in a paused group waits for it";
    EXPECT_EQ(late->Time(), 0.0);
    // The other group ran through all five steps: 5 x 0.125 = 0.625 s.
    EXPECT_DOUBLE_EQ(music->Time(), 0.625);

    VolumeGroups::SetPaused("SE", false);
    Frames(1, kStep);
    EXPECT_DOUBLE_EQ(effect->Time(), 0.25);
    EXPECT_DOUBLE_EQ(late->Time(), 0.125);
}

// A player's own pause and its group's pause are kept apart; lifting one must not lift the other.
TEST_F(VolumeGroupsTest, APlayerPausedByItselfStaysPausedWhenItsGroupResumes) {
    effect->Pause();
    VolumeGroups::SetPaused("SE", true);
    VolumeGroups::SetPaused("SE", false);
    Frames(1, kStep);
    EXPECT_EQ(effect->Time(), 0.0);
    EXPECT_DOUBLE_EQ(otherEffect->Time(), 0.125);
}

// The players' own volume is 0.8, so group 0.5 and master 0.5 give 0.8 x 0.5 x 0.5 = 0.2. A master
// of -1 must come out as silence, not as a negative volume.
TEST_F(VolumeGroupsTest, APlayerHearsItsOwnTimesItsGroupsTimesTheMasterVolume) {
    const struct {
        float group;
        float master;
        float heard;
    } cases[] = {
        {1.0f, 1.0f, 0.8f}, {0.5f, 1.0f, 0.4f}, {0.5f, 0.5f, 0.2f}, {2.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", master " << c.master);
        VolumeGroups::SetVolume("SE", c.group);
        VolumeGroups::SetMasterVolume(c.master);
        EXPECT_FLOAT_EQ(effect->AudibleVolume(), c.heard);
        // The music's group is left alone, so it follows the master volume as stored, after any
        // limit was put on it.
        EXPECT_FLOAT_EQ(music->AudibleVolume(), 0.8f * VolumeGroups::MasterVolume());
    }
    // A group that was never set up counts as full volume, so it changes nothing in the product.
    EXPECT_EQ(VolumeGroups::Volume("never named"), 1.0f);
}

TEST_F(VolumeGroupsTest, MovingAPlayerToAnotherGroupTakesItsVolumeAndPauseAtOnce) {
    // The group gets its volume and pause while it has no players yet; it must hold them for
    // whoever joins later.
    VolumeGroups::SetVolume("CV", 0.5f);
    VolumeGroups::SetPaused("CV", true);
    effect->SetGroup("CV");
    EXPECT_FLOAT_EQ(effect->AudibleVolume(), 0.4f);
    Frames(1, kStep);
    EXPECT_EQ(effect->Time(), 0.0);
}

}  // namespace
}  // namespace AudioTests
