/*
 * Plays cues from a small registered bank through the thin sound wrappers and checks how far each
 * operation reaches. A cue sheet or categorized sound is built on a player source, and each play
 * returns a handle that acts on that play alone. Volume, mute and pause of a categorized sound go
 * to the whole category, whatever source a play came from, while its stop reaches only its own
 * source. The configuration has to be registered before the bank.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/sound/CategorizedSound.h"
#include "assets/sound/CueSheet.h"
#include "assets/sound/SoundSource.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/cues/CueFixture.h"

namespace AssetsTests {
namespace {
namespace MiddlewareWrapperTests {

using Brevant::Define::SoundDefine;
using Brevant::MiddlewareWrapper::CategorizedSound;
using Brevant::MiddlewareWrapper::CueSheet;
using Brevant::MiddlewareWrapper::SoundSource;

class MiddlewareWrapperTest : public CueTests::CueFixture {
protected:
    void SetUp() override {
        CueFixture::SetUp();
        RegisterConfig();
        // BgmHome has one track for each label of MenuBGM, so its audible volumes are a pair,
        // Default first and Edit second: {0, 1} means only Edit is heard.
        ASSERT_TRUE(Register(
            "home", {{"BgmHome", "BGM", true, {{1.0, "MenuBGM", "Default"}, {1.0, "MenuBGM", "Edit"}}},
                     {"Tap", "SE", false, {{0.25}}}}));
    }
    // Every call makes a scene object with its own player, so no two wrappers in a test share a
    // source by accident.
    static Engine::Ref<Engine::CuePlayer> source() {
        return Engine::SceneObject::Create("source")->AddComponent<Engine::CuePlayer>();
    }
};

TEST_F(MiddlewareWrapperTest, ACueSheetPlaysWithALabelOnlyWhenSelectorAndLabelAreGivenAndEndsWithItsSource) {
    CueSheet sheet(source());
    SoundSource plain = sheet.Play("home", "BgmHome", SoundDefine::SoundParam{"MenuBGM", "", 0});
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_TRUE(sheet.source->Labels().empty()) << "a selector without a label sets nothing";
    SoundSource edit = sheet.Play("home", "BgmHome", SoundDefine::SoundParam{"MenuBGM", "Edit", 0});
    EXPECT_EQ(edit.playback.AudibleVolumes(), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(sheet.GetStatus(), CueSheet::Status::Playing);

    edit.Pause(false);
    EXPECT_FALSE(edit.playback.IsPaused()) << "resuming what is not paused changes nothing";
    edit.SetSelectorLabel("MenuBGM", "Default");
    EXPECT_EQ(edit.playback.AudibleVolumes(), (std::vector<float>{1.0f, 0.0f}));
    // The play started without a label sounds the Default track and is untouched by the label set
    // on the other play.
    EXPECT_EQ(plain.playback.AudibleVolumes(), (std::vector<float>{1.0f, 0.0f})) << "only that play follows";

    // Destroying the sheet ends its plays, but the handles may still be asked and answer Removed.
    sheet.Destroy();
    EXPECT_EQ(sheet.GetStatus(), CueSheet::Status::PlayEnd) << "a wait while it plays ends";
    EXPECT_EQ(edit.GetStatus(), SoundSource::Status::Removed);
    EXPECT_FALSE(edit.IsPrepOrPlaying());
    // Nothing is checked here; stopping a destroyed sheet only has to return.
    sheet.Stop();
}

TEST_F(MiddlewareWrapperTest, ACategorizedSoundActsOnItsWholeCategory) {
    CategorizedSound effects(SoundDefine::Category::SE, source());
    EXPECT_EQ(effects.category, "SE");
    SoundSource tap = effects.Play("home", "Tap");
    // The temporary cue sheet is gone after this statement, yet its play goes on, as the last
    // check on it shows.
    SoundSource other = CueSheet(source()).Play("home", "Tap");
    effects.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(effects.Volume(), 0.5f);
    EXPECT_EQ(other.playback.AudibleVolumes(), (std::vector<float>{0.5f})) << "every play of the category";
    effects.Mute(true);
    EXPECT_TRUE(effects.IsMute());
    EXPECT_EQ(tap.playback.AudibleVolumes(), (std::vector<float>{0.0f}));
    effects.Pause(true);
    EXPECT_TRUE(Engine::VolumeGroups::IsPaused("SE"));
    // Both plays are in category SE, but only the one started through this wrapper's source stops.
    effects.Stop();
    EXPECT_FALSE(tap.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(CategorizedSound(SoundDefine::Category::BGM, source()).category, "BGM");
    EXPECT_EQ(CategorizedSound(SoundDefine::Category::CV, source()).category, "CV");
}

}  // namespace MiddlewareWrapperTests
}  // namespace
}  // namespace AssetsTests
