/*
 * Registers sound banks, plays cues from them and decides which voice may speak. StartUp copies
 * the carried files to the sound folder and then registers them; cueSheets holds one counted entry
 * per bank, and playing looks the bank up there. Voices share one slot, made of curVoSource,
 * curPriority and isVoicePlay, which UpdateVoSource frees once the voice has ended, so it has to
 * be called again and again. Stop and pause go bank by bank, while mute and volume go by category.
 */
#include "assets/sound/SoundPlayer.h"

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/contents/FileManager.h"
#include "assets/sound/CategorizedSound.h"
#include "assets/sound/SoundBankName.h"
#include "engine/audio/VolumeGroups.h"
#include "engine/core/AtomicFile.h"
#include "engine/cues/CueLibrary.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace Brevant::Core::Manager {
namespace {

using Define::SoundDefine;
using Extensions::ActionExtension;
using MiddlewareWrapper::CategorizedSound;
using Category = SoundDefine::Category;

// The banks the application carries, copied and registered at every start.
constexpr std::array<std::string_view, 2> kBuiltInBanks = {SoundDefine::MainPresetName,
                                                           SoundDefine::MainTopName};

std::string categoryName(Category category) {
    return std::string(CategorizedSound::NameOf(category));
}

void setMuted(bool muted, std::initializer_list<Category> categories) {
    for (Category category : categories) {
        Engine::VolumeGroups::SetMuted(categoryName(category), muted);
    }
}

// Replaces the target through a temporary file, so a copy cut short leaves the old one whole.
void copyFile(const std::string& from, const std::string& to) {
    std::ifstream file(from, std::ios::binary);
    // The stream does not throw by itself, so a missing source is turned into an error for
    // copyLogged to report.
    if (!file) {
        throw std::runtime_error("cannot read " + from);
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Engine::AtomicFile::Write(to, bytes);
}

// Catching here lets the start go on after a failed copy: the other files are still copied, and a
// file left by an earlier start can still be registered.
void copyLogged(const std::string& from, const std::string& to) {
    try {
        copyFile(from, to);
    } catch (const std::exception& error) {
        Debug::LogError("サウンドファイルをコピーできません: " + from + " (" + error.what() + ")");
    }
}

}  // namespace

void SoundPlayer::StartUp(Engine::SceneObject* parent, Engine::SceneObject* soundObject, Action onEnd) {
    if (soundObject && parent) {
        soundObject->GetTransform()->SetParent(parent->GetTransform());
    }
    // Must be set before the routine starts, because RegisterAcb puts the players on this object.
    componentObject = soundObject;
    // The callback holds a plain this, so the player has to outlive the copying.
    Solvane::Common::SolvaneCoroutine::Process(copyBuiltIns([this, onEnd] { registerBuiltIns(onEnd); }),
                                               nullptr);
}

Engine::Routine SoundPlayer::copyBuiltIns(Action registration) {
    const std::string folder = FileManager::GetVizSoundDataPath();
    const std::string source = SoundDefine::LocalVizDir();
    // A folder that could not be made shows up as failed copies below, which are logged.
    std::error_code ignored;
    std::filesystem::create_directories(folder + "/Acb", ignored);
    copyLogged(source + "Acf/" + std::string(SoundDefine::AcfFileName),
               folder + std::string(SoundDefine::AcfFileName));
    for (std::string_view bank : kBuiltInBanks) {
        copyLogged(source + "Acb/" + std::string(bank), folder + "/Acb/" + std::string(bank));
    }
    // Registration checks that the files exist, so it comes after the copies.
    ActionExtension::SafeCall(registration);
    co_return;
}

void SoundPlayer::registerBuiltIns(const Action& onEnd) {
    RegisterAcf();
    for (std::string_view bank : kBuiltInBanks) {
        RegisterAcb(std::string(bank));
    }
    ActionExtension::SafeCall(onEnd);
}

void SoundPlayer::RegisterAcf() {
    const std::string name(SoundDefine::AcfFileName);
    const std::string path = FileManager::GetVizSoundDataPath() + name;
    if (!FileManager::IsFileExists(FileManager::DataType::Sound, name)) {
        IsAcfRegistered = false;
        Debug::LogWarning("指定されたacfファイルが存在しません:" + path);
        return;
    }
    // Reached only when the file is there, so a missing one does not take away a configuration
    // registered before.
    Engine::CueLibrary::UnregisterConfig();
    IsAcfRegistered = Engine::CueLibrary::RegisterConfig(path);
}

void SoundPlayer::RegisterAcb(const std::string& acbName) {
    if (auto found = cueSheets.find(acbName); found != cueSheets.end()) {
        // A bank in use is only counted again; each further registration needs its own RemoveAcb
        // before the bank goes.
        ++found->second.users;
        return;
    }
    const std::string path = FileManager::GetVizSoundDataPath() + "Acb/" + acbName;
    // The name is checked first, so one that is no bank name never gets as far as the file lookup.
    if (!SoundBankName::IsValid(acbName) ||
        !FileManager::IsFileExists(FileManager::DataType::Sound, "Acb/" + acbName)) {
        Debug::LogWarning("指定されたacbファイルが存在しません:" + path);
        return;
    }
    Engine::SceneObject* owner = componentObject.Get();
    if (!owner) {
        Debug::LogError("SoundManager: no sound object to hold the source of " + acbName);
        return;
    }
    if (!Engine::CueLibrary::RegisterBank(acbName, path)) {
        // Without an entry in cueSheets the bank stays unknown, and a later call tries again from
        // the start.
        return;
    }
    cueSheets.emplace(acbName,
                      Registered{MiddlewareWrapper::CueSheet(owner->AddComponent<Engine::CuePlayer>())});
}

void SoundPlayer::RemoveAcb(const std::string& acbName) {
    auto found = cueSheets.find(acbName);
    // The count drops only for a known bank, since the first test ends the condition otherwise.
    // With 2 users the first call leaves 1 and returns; the second reaches 0 and goes on.
    if (found == cueSheets.end() || --found->second.users > 0) {
        return;
    }
    // The player is stopped before the bank it plays from is unregistered.
    found->second.sheet.Destroy();
    cueSheets.erase(found);
    Engine::CueLibrary::UnregisterBank(acbName);
}

std::int32_t SoundPlayer::RegistrationCount(const std::string& acbName) const {
    auto found = cueSheets.find(acbName);
    return found == cueSheets.end() ? 0 : found->second.users;
}

const MiddlewareWrapper::CueSheet* SoundPlayer::GetCueSheet(const std::string& acbName) const {
    auto found = cueSheets.find(acbName);
    // Points into cueSheets, so it must not be kept past the bank's last RemoveAcb or past Delete.
    return found == cueSheets.end() ? nullptr : &found->second.sheet;
}

std::optional<SoundPlayer::SoundSource> SoundPlayer::PlaySound(const std::string& acbName,
                                                               const std::string& cueName,
                                                               const std::optional<SoundParam>& param) {
    if (acbName.empty()) {
        Debug::LogError("SoundManager: '_acbName' is null or Empty.");
        return std::nullopt;
    }
    if (cueName.empty()) {
        Debug::LogError("SoundManager: '_cueName' is null or Empty.");
        return std::nullopt;
    }
    const MiddlewareWrapper::CueSheet* sheet = GetCueSheet(acbName);
    // Empty names are logged as errors, but a bank that is not registered just plays nothing.
    if (!sheet) {
        return std::nullopt;
    }
    return param ? sheet->Play(acbName, cueName, *param) : sheet->Play(acbName, cueName);
}

std::optional<SoundPlayer::SoundSource> SoundPlayer::PlayVoice(const std::string& acbName,
                                                               const std::string& cueName,
                                                               std::int32_t priority,
                                                               const Action& actionPlay) {
    // A negative priority stays outside the slot: the sound neither stops the current voice nor is
    // remembered as one.
    if (priority < 0) {
        return PlaySound(acbName, cueName);
    }
    // Equal priority loses too: while a voice of 2 holds the slot, another 2 is dropped and a 3
    // replaces it.
    if (priority <= curPriority) {
        return std::nullopt;
    }
    if (curVoSource) {
        curVoSource->Stop();
    }
    curPriority = priority;
    curVoSource = PlaySound(acbName, cueName);
    ActionExtension::SafeCall(actionPlay);
    return curVoSource;
}

bool SoundPlayer::isSlotOpen() const {
    // Also true while a cross voice or a game-end voice speaks; these two are the ones
    // PlayPuzzleVoice does not cut off.
    return !isVoicePlay || curPriority == CrossVoicePriority || curPriority == GameEndPriority;
}

std::optional<SoundPlayer::SoundSource> SoundPlayer::PlayPuzzleVoice(const std::string& acbName,
                                                                     const std::string& cueName,
                                                                     std::int32_t priority,
                                                                     const Action& actionPlay) {
    // True exactly when a puzzle voice speaks that is neither a cross voice nor a game-end voice.
    const bool interruptible = !isSlotOpen();
    if (interruptible && priority == GameEndPriority) {
        stopAndPlay(acbName, cueName, priority, true, actionPlay);
        return curVoSource;
    }
    // While a voice speaks, anything but a cross voice is turned away here, and the caller gets
    // the handle of the voice already speaking, not of its own.
    if (isVoicePlay && priority != CrossVoicePriority) {
        return curVoSource;
    }
    // Only a cross voice gets this far while an ordinary one speaks, and it takes its place.
    if (interruptible) {
        stopAndPlay(acbName, cueName, priority, true, actionPlay);
        return curVoSource;
    }
    // What is left is a cross voice asked for during another cross voice or a game-end voice: it
    // is dropped, and the empty result says so.
    if (isVoicePlay) {
        return std::nullopt;
    }
    stopAndPlay(acbName, cueName, priority, false, actionPlay);
    return curVoSource;
}

// A voice whose bank is not registered leaves the slot free: no handle could ever free it again.
void SoundPlayer::stopAndPlay(const std::string& acbName, const std::string& cueName, std::int32_t priority,
                              bool stopFirst, const Action& actionPlay) {
    if (stopFirst && curVoSource) {
        curVoSource->Stop();
        // The slot is emptied along with the stop; otherwise the check below would take the
        // stopped voice for one still speaking.
        curVoSource.reset();
        isVoicePlay = false;
    }
    if (isVoicePlay && priority != CrossVoicePriority) {
        return;
    }
    curVoSource = PlaySound(acbName, cueName);
    if (!curVoSource) {
        isVoicePlay = false;
        // -1 stands for no voice. It lies below each priority PlayVoice compares, so even a voice
        // of 0 gets in.
        curPriority = -1;
        return;
    }
    isVoicePlay = true;
    curPriority = priority;
    // Called after the slot is filled, so a callback that asks for another voice meets the new
    // state.
    ActionExtension::SafeCall(actionPlay);
}

void SoundPlayer::UpdateVoSource() {
    // Frees the slot of a voice that ended by itself; until then its priority keeps turning others
    // away.
    if (curVoSource && !curVoSource->IsPrepOrPlaying()) {
        curVoSource.reset();
        curPriority = -1;
        isVoicePlay = false;
    }
}

void SoundPlayer::StopSound(const std::string& acbName) {
    // Stopping leaves the bank registered and its count unchanged, so it can be played again at
    // once.
    if (const MiddlewareWrapper::CueSheet* sheet = GetCueSheet(acbName)) {
        sheet->Stop();
    }
}

void SoundPlayer::StopAllSound() {
    for (const auto& [name, registered] : cueSheets) {
        registered.sheet.Stop();
    }
}

void SoundPlayer::PauseAllSound() {
    for (const auto& [name, registered] : cueSheets) {
        registered.sheet.Pause(true);
    }
}

void SoundPlayer::ResumeAllSound() {
    for (const auto& [name, registered] : cueSheets) {
        // Resumes each registered bank, including one that was paused on its own through its
        // sheet.
        registered.sheet.Pause(false);
    }
}

void SoundPlayer::MuteAllSound() {
    // Muting sets a flag on the categories and leaves the players alone, so it is undone by the
    // unmute calls and not by ResumeAllSound.
    setMuted(true, {Category::BGM, Category::SE, Category::CV});
}

void SoundPlayer::MuteBgm() {
    setMuted(true, {Category::BGM});
}

void SoundPlayer::MuteSe() {
    setMuted(true, {Category::SE});
}

void SoundPlayer::MuteVoice() {
    setMuted(true, {Category::CV});
}

void SoundPlayer::UnmuteAllSound() {
    setMuted(false, {Category::BGM, Category::SE, Category::CV});
}

void SoundPlayer::UnmuteBgm() {
    setMuted(false, {Category::BGM});
}

void SoundPlayer::UnmuteSe() {
    setMuted(false, {Category::SE});
}

void SoundPlayer::UnmuteVoice() {
    setMuted(false, {Category::CV});
}

float SoundPlayer::BgmVolume() const {
    return Engine::VolumeGroups::Volume(categoryName(Category::BGM));
}

void SoundPlayer::SetBgmVolume(float volume) {
    Engine::VolumeGroups::SetVolume(categoryName(Category::BGM), volume);
}

float SoundPlayer::SeVolume() const {
    return Engine::VolumeGroups::Volume(categoryName(Category::SE));
}

void SoundPlayer::SetSeVolume(float volume) {
    Engine::VolumeGroups::SetVolume(categoryName(Category::SE), volume);
}

float SoundPlayer::VoiceVolume() const {
    return Engine::VolumeGroups::Volume(categoryName(Category::CV));
}

void SoundPlayer::SetVoiceVolume(float volume) {
    Engine::VolumeGroups::SetVolume(categoryName(Category::CV), volume);
}

void SoundPlayer::Delete() {
    // Goes by the entries, not their counts: a bank with several users is destroyed at once. The
    // configuration stays registered.
    for (auto& [name, registered] : cueSheets) {
        registered.sheet.Destroy();
        Engine::CueLibrary::UnregisterBank(name);
    }
    // Cleared only after the loop, which still needs each name to unregister its bank.
    cueSheets.clear();
}

}  // namespace Brevant::Core::Manager
