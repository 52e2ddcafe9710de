/*
 * Drives the sound manager from start-up to playback: stored volumes, presets started by animation
 * events, menu music, registering and removing banks, and downloads that end in a playable voice.
 * Banks reach the device in two ways, copied from the built content or downloaded from the local
 * server, and a bank must be registered with the player before its cues can play. The tests judge
 * by the player's cue sheets, the recorded plays and the playback handles. The manager is reached
 * through static calls, so it has to be started before a test uses it.
 */
#include "assets/soundmanager/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/BuiltInSound.h"
#include "assets/sound/SoundResourcesFixture.h"
#include "assets/soundmanager/BGMManager.h"
#include "assets/soundmanager/MainPresetReceiver.h"
#include "engine/animation/IAnimationEvents.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/cues/CueFixture.h"
#include "player/DataManager.h"
#include "player/prefs/GameOption.h"
#include "storage/kvs/KvsManager.h"

namespace AssetsTests {
namespace {
namespace SoundManagerTests {

namespace fs = std::filesystem;
using Brevant::Core::Manager::BGMManager;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::SoundManager;
using Brevant::Core::Manager::SoundPlayer;
using SoundType = Brevant::Define::SoundDefine::SoundType;
using ::testing::ElementsAre;

// The number and the path below name the same bank: 12101 is padded with zeros to the eight digits
// 00012101.
constexpr int kMember = 12101;
constexpr const char* kVoice = "voice/Member00012101.acb";
constexpr const char* kHome = "main/MainHome.acb";

// A bank of one voice cue of half a second, as the content network serves it.
std::vector<std::uint8_t> voiceBank(const std::string& cue) {
    return CueTests::BankBytes({{cue, "CV", false, {{0.5}}}});
}

// The running client's sound manager on the root object, started with the built-in sound.
class SoundManagerTest : public SoundResourcesFixture {
protected:
    // The built-in sound is carried over before the manager starts, so that the presets can play
    // without a download.
    void SetUp() override {
        SoundResourcesFixture::SetUp();
        CarryBuiltInSound();
        root = Engine::SceneObject::Create("root");
        root->AddComponent<SoundManager>();
        startUp();
    }

    // Kept apart from the set-up because a test calls it again to have changed options read; the
    // two frames let the start-up take effect.
    void startUp() {
        SoundManager::Startup(Engine::SceneObject::Create("sound"));
        Frames(2);
    }
    // Dereferences without a check, so it may only be called once the manager has been started.
    static SoundPlayer& player() { return *SoundManager::Player(); }
    // Puts the built content's bank on the device, as its download would.
    static void putBuiltBank(const std::string& name) {
        // Only the file is placed: the bank is not registered with the player, and the device's
        // list is not touched.
        const fs::path target = deviceBank(name);
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(BREVANT_CONTENT_DIR) / "cdn" / "v1.0.0.0" / "Sound" / name, target,
                      fs::copy_options::overwrite_existing);
    }
    static Brevant::Core::Manager::SoundResources& bankList() { return *SoundManager::Resources(); }

    Engine::SceneObject* root = nullptr;
};

TEST_F(SoundManagerTest, TheStoredVolumesBecomeTheCategoryVolumesAtStartUp) {
    // Stored steps run from 0 to 10 and volumes from 0 to 1, so 5 has to become 0.5; both ends are
    // tried too.
    for (int stored : {0, 5, 10}) {
        Brevant::App::ClientData::Prefs::GameOption option;
        option.BgmVolume = option.SeVolume = option.VoiceVolume = stored;
        // The option must be stored before the restart, as the volumes are taken over at start-up.
        KvsManager::Instance().SetData(option);
        startUp();
        const float expected = static_cast<float>(stored) / 10.0f;
        EXPECT_FLOAT_EQ(Engine::VolumeGroups::Volume("BGM"), expected) << stored;
        EXPECT_FLOAT_EQ(Engine::VolumeGroups::Volume("SE"), expected) << stored;
        EXPECT_FLOAT_EQ(Engine::VolumeGroups::Volume("CV"), expected) << stored;
    }
    // The last pass stored 10, so the presets are played with the categories at full volume.
    EXPECT_TRUE(SoundManager::PlayPreset(Brevant::Define::SoundDefine::MainPreset::SeSelect));
    EXPECT_TRUE(SoundManager::PlayPreset(Brevant::Define::SoundDefine::MainTop::CvTitle));
}

TEST_F(SoundManagerTest, AnAnimationEventNamedLikeACommonPresetPlaysIt) {
    using Brevant::Common::MainPresetReceiver;
    using Preset = Brevant::Define::SoundDefine::MainPreset;
    Engine::SceneObject* animated = Engine::SceneObject::Create("animated");
    auto* receiver = animated->AddComponent<MainPresetReceiver>();
    // Counted beforehand, so that plays recorded earlier do not disturb the check for exactly one
    // more.
    const std::size_t before = Engine::AudioOutput::RecordedPlays().size();
    EXPECT_TRUE(Engine::SendAnimationEvent(*animated, {.name = "SeOpen"}, "clip"));
    EXPECT_EQ(Engine::AudioOutput::RecordedPlays().size(), before + 1);
    // The receiver's methods can also be called directly and report in their result whether the
    // preset played.
    EXPECT_TRUE(receiver->SeFukubikiGachaD());
    EXPECT_EQ(MainPresetReceiver::PresetOf("SeGachaMemberE2"), Preset::SeGachaMemberE2);
    // Presets of the set without an event of their own.
    EXPECT_FALSE(MainPresetReceiver::PresetOf("SeScroll"));
    EXPECT_FALSE(MainPresetReceiver::PresetOf("SeCardEvolution"));
    // A name without a preset is reported as not handled, so the event is not taken silently.
    EXPECT_FALSE(receiver->OnAnimationEvent({.name = "SeMacaronFill"}));
}

TEST_F(SoundManagerTest, ASecondMenuMusicCallKeepsOnePlaybackAndSwitchesItsLabel) {
    BGMManager& menu = *root->AddComponent<BGMManager>();
    // Without a registered bank the call must leave no source behind, or the later call would take
    // the music as already playing.
    menu.PlayMenuBGM(BGMManager::HomeSelectorLabel::Default);
    EXPECT_FALSE(menu.MenuBGMSource()) << "its bank is not registered yet: the next call tries again";

    putBuiltBank(kHome);
    // The file alone is not enough: the player knows the bank only after this call.
    player().RegisterAcb(kHome);
    menu.PlayMenuBGM(BGMManager::HomeSelectorLabel::Default);
    ASSERT_TRUE(menu.MenuBGMSource());
    // The handle is copied so that it can still be compared and asked for its status after the
    // source has been stopped.
    const Engine::CuePlayback playback = menu.MenuBGMSource()->playback;
    // One volume for each track of the cue: the first sounds under both labels tried here, while
    // Default opens the second and Gacha the fourth.
    EXPECT_THAT(playback.AudibleVolumes(), ElementsAre(1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    const std::size_t started = Engine::AudioOutput::RecordedPlays().size();

    menu.PlayMenuBGM(BGMManager::HomeSelectorLabel::Gacha);
    EXPECT_EQ(menu.MenuBGMSource()->playback, playback) << "one playback";
    EXPECT_THAT(playback.AudibleVolumes(), ElementsAre(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f));
    // An unchanged count of plays shows that the label was switched inside the running playback.
    EXPECT_EQ(Engine::AudioOutput::RecordedPlays().size(), started) << "not restarted";

    menu.StopBGM();
    EXPECT_EQ(playback.Status(), Engine::CuePlaybackStatus::Removed);
    // Another label is used here, but the new playback comes from the stop: the label change above
    // kept the old one.
    menu.PlayMenuBGM(BGMManager::HomeSelectorLabel::Friend);
    ASSERT_TRUE(menu.MenuBGMSource());
    EXPECT_NE(menu.MenuBGMSource()->playback, playback) << "after a stop, a new playback";
}

TEST_F(SoundManagerTest, DelayedRemovalWaitsForSilenceOrStopsFirst) {
    putBuiltBank(kVoice);
    SoundManager::RegisterVoice(kMember);
    ASSERT_TRUE(SoundManager::PlayVoice(kMember, "CvGameStart"));
    SoundManager::DelayRemoveVoice(kMember);
    // No frame has run since the voice began, so it cannot have ended yet and its bank must still
    // be there.
    EXPECT_NE(player().GetCueSheet(kVoice), nullptr) << "the voice still sounds";
    int frames = 0;
    // The limit of 100 frames, 5 s of sound time, makes a bank that is never removed fail the test
    // instead of hanging it.
    while (player().GetCueSheet(kVoice) && frames < 100) {
        Frames(1, 0.05f);
        ++frames;
    }
    EXPECT_EQ(player().GetCueSheet(kVoice), nullptr);
    // The lower bound catches a removal that cuts the voice off: 8 frames of 0.05 s make 0.4 s.
    EXPECT_GE(frames, 8) << "0.4 s of voice at 0.05 s a frame";

    putBuiltBank("music/puzzle00000001.acb");
    SoundManager::RegisterMusic(1);
    ASSERT_TRUE(SoundManager::PlayMusic(1, Brevant::Define::SoundDefine::PuzzleBGMType::BgmPuzzleLoop));
    SoundManager::DelayRemoveMusic(1);
    // No frame runs between the call and this check, so stopping and removing must both happen
    // within the call, unlike for the voice above.
    EXPECT_EQ(player().GetCueSheet("music/puzzle00000001.acb"), nullptr) << "stopped, then removed at once";
}

TEST_F(SoundManagerTest, ABankSharedByTwoMembersStaysUntilBothRemoveIt) {
    putBuiltBank(kVoice);
    // Registering by number and by path reaches the same bank, so it is now held twice.
    SoundManager::RegisterVoice(kMember);
    SoundManager::RegisterVoice(kVoice);
    // This gives up one of the two holds; the voice must still play, and only the second removal
    // takes the bank away.
    SoundManager::RemoveVoice(kMember);
    EXPECT_TRUE(SoundManager::PlayVoice(kMember, "CvChainA"));
    SoundManager::RemoveVoice(kMember);
    EXPECT_FALSE(SoundManager::PlayVoice(kMember, "CvChainA"));
}

TEST_F(SoundManagerTest, SkillCuesAreNamedByTheirTwoDigitEffectNumber) {
    using SkillSoundType = Brevant::Define::SoundDefine::SkillSoundType;
    // Numbers below ten get a leading zero, so 5 gives 05 and 0 gives 00, while 12 stays as it is;
    // the type chooses the prefix.
    EXPECT_EQ(SoundManager::ToSkillSeVoFileName(5, SkillSoundType::SkillSE), "SeSkillEffect05");
    EXPECT_EQ(SoundManager::ToSkillSeVoFileName(12, SkillSoundType::SkillCV), "CvSkillEffect12");
    EXPECT_EQ(SoundManager::ToSkillSeVoFileName(5, SkillSoundType::SPSkillSE), "SeSpSkillEffect05");
    EXPECT_EQ(SoundManager::ToSkillSeVoFileName(0, SkillSoundType::SPSkillCV), "CvSpSkillEffect00");
}

TEST_F(SoundManagerTest, AVoiceIsDownloadedUnderTheNameItWasAskedAboutAndAFailureIsReported) {
    // The first bank needs a real body because it is played at the end, and its line leaves the
    // size out. The second has 4 filler bytes against 9 listed, and the music bank is listed
    // without being published.
    publishSound({{kVoice, 0, voiceBank("CvGameStart")}, {"voice/Member00000007.acb", 4}},
                 std::string(kVoice) + ",h1\nvoice/Member00000007.acb,h2,9\nmusic/puzzle00000001.acb,h3,1\n");
    auto prepared = std::make_shared<Prepared>();
    // Prepared on the manager's own bank list, because the fixture's helper works on a separate
    // resources object that the manager does not use.
    bankList().Prepare([prepared](std::uint64_t size) { prepared->size = size; },
                       [prepared] { ++prepared->errors; });
    ASSERT_TRUE(until([&] { return prepared->size.has_value(); }));
    // Asked before the download and again after it: the same question must turn from true to false
    // once the bank is saved.
    EXPECT_TRUE(SoundManager::IsNeedDownload(SoundType::Member, kMember));
    EXPECT_FALSE(SoundManager::IsNeedDownload(SoundType::Puzzle, 1)) << "missing, yet never asked";
    EXPECT_FALSE(SoundManager::IsNeedDownload(SoundType::CrossVoice, 1));

    int ended = 0;
    int failed = 0;
    // The two downloads run at the same time and share the counters, so the wait below is for
    // their sum and not for an order.
    SoundManager::DownLoadVoice(
        kMember, [&] { ++ended; }, [&] { ++failed; });
    SoundManager::DownLoadVoice(
        7, [&] { ++ended; }, [&] { ++failed; });
    ASSERT_TRUE(until([&] { return ended + failed == 2; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(failed, 1) << "4 bytes where 9 are listed";
    EXPECT_FALSE(SoundManager::IsNeedDownload(SoundType::Member, kMember));
    // The test never registers this voice itself, so playing it proves that the download did.
    EXPECT_TRUE(SoundManager::PlayVoice(kMember, "CvGameStart")) << "saved and registered";
    // A refused body must not leave a cue sheet behind.
    EXPECT_EQ(player().GetCueSheet("voice/Member00000007.acb"), nullptr);
}

TEST_F(SoundManagerTest, TheCrossVoicesOfAPlayAreDownloadedAndRegistered) {
    // The cue in each bank has the name of its file without folder and extension, which is how it
    // is played at the end.
    publishSound({{"crossvoice/112_103_1CrossVoiceB.acb", 0, voiceBank("112_103_1CrossVoiceB")},
                  {"crossvoice/112_103CrossVoiceA.acb", 0, voiceBank("112_103CrossVoiceA")}},
                 "crossvoice/112_103_1CrossVoiceB.acb,b\ncrossvoice/112_103CrossVoiceA.acb,a\n");
    auto prepared = std::make_shared<Prepared>();
    // Without an error callback a failed preparation shows only as this wait running out.
    bankList().Prepare([prepared](std::uint64_t size) { prepared->size = size; }, nullptr);
    ASSERT_TRUE(until([&] { return prepared->size.has_value(); }));

    auto data = std::make_shared<Brevant::App::ClientData::CrossVoiceData>();
    // Handed over while its voice list is still empty; the entry added later through the test's
    // own pointer is seen without another update.
    DataManager::Instance().UpdateCrossVoiceData(data);
    SoundManager::RegisterActiveCrossVoice();
    Frames(5);
    // The one request is that for the list, made by the preparation above.
    EXPECT_TRUE(soundRequests().size() == 1) << "an empty list registers nothing";

    // The file names put the second number first: 103, 112, 1 gives 112_103 for the call, and the
    // third number is added only for the response, as 112_103_1.
    data->activeVoiceData.push_back({103, 112, 1});
    EXPECT_EQ(SoundManager::GetCallVoiceFileName(data->activeVoiceData[0]), "112_103CrossVoiceA");
    EXPECT_EQ(SoundManager::GetResposeVoiceFileName(data->activeVoiceData[0]), "112_103_1CrossVoiceB");
    int failed = 0;
    SoundManager::RegisterActiveCrossVoice([&] { ++failed; });
    // the two banks download side by side: either may be registered first
    EXPECT_TRUE(until([&] {
        return player().GetCueSheet("crossvoice/112_103CrossVoiceA.acb") != nullptr &&
               player().GetCueSheet("crossvoice/112_103_1CrossVoiceB.acb") != nullptr;
    }));
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(player().PlaySound("crossvoice/112_103CrossVoiceA.acb", "112_103CrossVoiceA"));
}

}  // namespace SoundManagerTests
}  // namespace
}  // namespace AssetsTests
