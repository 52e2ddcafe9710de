/*
 * Turns member, music, skill and cue ids into bank and cue names and passes them to the one player
 * and bank list owned by the live manager. The static methods look the manager up again through
 * Player or Resources, so with no manager nothing is played or registered. A bank is registered,
 * played from and then removed, either at once or by a coroutine that watches its status until it
 * stops playing. Member and cross voice downloads end by registering the bank, while Download and
 * the queue only hand the callbacks on. init has to run before Startup, which uses the player
 * unchecked.
 */
#include "assets/soundmanager/SoundManager.h"

#include "assets/sound/SoundBankName.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/records/EnumNames.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "player/prefs/GameOption.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {
namespace {

using Define::SoundDefine;
using Extensions::ActionExtension;

// The enumerator's own name is the cue name sent to the player, so renaming an enumerator changes
// which cue is asked for. An enum value without a name does not throw here, because value_or
// supplies a fallback.
template <class Cue>
std::string cueNameOf(Cue cue) {
    return std::string(Solvane::EnumName(cue).value_or(""));
}

std::string musicCueOf(SoundDefine::PuzzleBGMType type) {
    switch (type) {
        case SoundDefine::PuzzleBGMType::BgmPuzzleNormal:
            return "BgmPuzzleNormal";
        case SoundDefine::PuzzleBGMType::BgmPuzzleShowtime:
            return "BgmPuzzleShowtime";
        case SoundDefine::PuzzleBGMType::BgmPuzzleLoop:
            return "BgmPuzzleLoop";
    }
    return "";
}

// Both operands are cast first, since integer division would give 0 for every stored step below
// VolumeStage. A stored 0 gives 0.0 and a stored VolumeStage gives 1.0; nothing is clamped here.
float volumeOf(std::int32_t stored) {
    return static_cast<float>(stored) / static_cast<float>(SoundDefine::VolumeStage);
}

}  // namespace

// The player has a single owner and is lent out as a raw pointer, while the bank list is shared,
// because Resources hands out owning copies.
void SoundManager::init() {
    soundPlayer = std::make_unique<SoundPlayer>();
    soundResources = std::make_shared<SoundResources>();
}

// Delete is called explicitly because a caller may still hold a copy of the bank list, which would
// put off its destructor past the end of this component. The checks cover a manager destroyed
// before init ran.
void SoundManager::OnDestroy() {
    if (soundPlayer) {
        soundPlayer->Delete();
    }
    if (soundResources) {
        soundResources->Delete();
    }
}

// The pointer is borrowed and lasts no longer than the manager, so code that waits across frames
// fetches it again instead of keeping it, as removeWhenSilent does.
SoundPlayer* SoundManager::Player() {
    Engine::Ref<SoundManager> self = Instance();
    return self ? self->soundPlayer.get() : nullptr;
}

std::shared_ptr<SoundResources> SoundManager::Resources() {
    Engine::Ref<SoundManager> self = Instance();
    return self ? self->soundResources : nullptr;
}

void SoundManager::Startup(Engine::SceneObject* soundObject) {
    Engine::Ref<SoundManager> self = Instance();
    if (self) {
        // applyStoredVolumes is passed as a callback, not called here, so the player decides when
        // the volumes are set. Being static, it carries no pointer to this manager.
        self->soundPlayer->StartUp(self->GetSceneObject(), soundObject, applyStoredVolumes);
    }
}

// A missing or outdated record gives the defaults, full volume.
void SoundManager::applyStoredVolumes() {
    SoundPlayer* player = Player();
    if (!player) {
        return;
    }
    // The record is read synchronously, so the three volumes are set before this returns.
    const auto option = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::GameOption>();
    player->SetBgmVolume(volumeOf(option.BgmVolume));
    player->SetSeVolume(volumeOf(option.SeVolume));
    player->SetVoiceVolume(volumeOf(option.VoiceVolume));
}

// Shared path of the presets and the music. An empty result can mean that no manager exists, so
// callers check it before using the source.
std::optional<SoundManager::SoundSource> SoundManager::playIn(std::string_view acbName,
                                                              const std::string& cueName,
                                                              const std::optional<SoundParam>& param) {
    SoundPlayer* player = Player();
    return player ? player->PlaySound(std::string(acbName), cueName, param) : std::nullopt;
}

std::optional<SoundManager::SoundSource> SoundManager::PlayPreset(SoundDefine::MainHome cue,
                                                                  const std::optional<SoundParam>& param) {
    return playIn(SoundDefine::MainHomeName, cueNameOf(cue), param);
}

std::optional<SoundManager::SoundSource> SoundManager::PlayPreset(SoundDefine::MainPreset cue,
                                                                  const std::optional<SoundParam>& param) {
    return playIn(SoundDefine::MainPresetName, cueNameOf(cue), param);
}

// Plays a cue of the MainPreset bank by its plain name. The compiler can't check the spelling here
// as it does for the enum overloads.
std::optional<SoundManager::SoundSource> SoundManager::PlayPreset(const std::string& cueName) {
    return playIn(SoundDefine::MainPresetName, cueName, std::nullopt);
}

std::optional<SoundManager::SoundSource> SoundManager::PlayPreset(SoundDefine::MainPuzzle cue,
                                                                  const std::optional<SoundParam>& param) {
    return playIn(SoundDefine::MainPuzzleName, cueNameOf(cue), param);
}

std::optional<SoundManager::SoundSource> SoundManager::PlayPreset(SoundDefine::MainTop cue,
                                                                  const std::optional<SoundParam>& param) {
    return playIn(SoundDefine::MainTopName, cueNameOf(cue), param);
}

// The id chooses the bank and the type chooses the cue within it, so each music bank is asked for
// the same three cue names.
std::optional<SoundManager::SoundSource> SoundManager::PlayMusic(std::int32_t musicId,
                                                                 SoundDefine::PuzzleBGMType type) {
    return playIn(SoundDefine::ToAcbName(SoundDefine::SoundType::Puzzle, musicId), musicCueOf(type),
                  std::nullopt);
}

void SoundManager::RegisterMusic(std::int32_t musicId) {
    // The bank name is built first so that the string overload is chosen. Passing musicId itself
    // would pick the integer overload and register a member's voice bank instead.
    RegisterVoice(SoundDefine::ToAcbName(SoundDefine::SoundType::Puzzle, musicId));
}

// Removes the bank without looking at whether it is playing; DelayRemoveMusic is the variant that
// stops it and waits.
void SoundManager::RemoveMusic(std::int32_t musicId) {
    if (SoundPlayer* player = Player()) {
        player->RemoveAcb(SoundDefine::ToAcbName(SoundDefine::SoundType::Puzzle, musicId));
    }
}

void SoundManager::DelayRemoveMusic(std::int32_t musicId) {
    delayRemove(SoundDefine::ToAcbName(SoundDefine::SoundType::Puzzle, musicId), true);
}

void SoundManager::RegisterVoice(std::int32_t memberId) {
    RegisterVoice(SoundDefine::ToAcbName(SoundDefine::SoundType::Member, memberId));
}

void SoundManager::RegisterVoice(const std::string& acbName) {
    if (SoundPlayer* player = Player()) {
        player->RegisterAcb(acbName);
    }
}

void SoundManager::RemoveVoice(std::int32_t memberId) {
    if (SoundPlayer* player = Player()) {
        player->RemoveAcb(SoundDefine::ToAcbName(SoundDefine::SoundType::Member, memberId));
    }
}

void SoundManager::DelayRemoveVoice(std::int32_t memberId) {
    // false lets a line being spoken run to its end before the bank goes, whereas music and
    // special skills pass true and are stopped first.
    delayRemove(SoundDefine::ToAcbName(SoundDefine::SoundType::Member, memberId), false);
}

std::optional<SoundManager::SoundSource> SoundManager::PlayVoice(std::int32_t memberId,
                                                                 const std::string& cueName) {
    SoundPlayer* player = Player();
    return player ? player->PlayVoice(SoundDefine::ToAcbName(SoundDefine::SoundType::Member, memberId),
                                      cueName, -1, nullptr)
                  : std::nullopt;
}

void SoundManager::RegisterSPSkill(std::int32_t skillId) {
    RegisterVoice(SoundDefine::ToAcbName(SoundDefine::SoundType::SPSkill, skillId));
}

void SoundManager::RemoveSPSkill(std::int32_t skillId) {
    delayRemove(SoundDefine::ToAcbName(SoundDefine::SoundType::SPSkill, skillId), true);
}

// The first look is now, so a bank already silent goes in this frame.
void SoundManager::delayRemove(const std::string& acbName, bool forceStop) {
    SoundPlayer* player = Player();
    // A missing player and an unknown bank both end as a null sheet, so the one check below covers
    // both, and player is known to be non-null after it.
    const MiddlewareWrapper::CueSheet* sheet = player ? player->GetCueSheet(acbName) : nullptr;
    if (!sheet) {
        return;
    }
    // Stopping comes before the status check, so a bank that falls silent at once is removed right
    // below without starting a coroutine.
    if (forceStop) {
        player->StopSound(acbName);
    }
    if (sheet->GetStatus() != MiddlewareWrapper::CueSheet::Status::Playing) {
        player->RemoveAcb(acbName);
        return;
    }
    Solvane::Common::SolvaneCoroutine::Process(removeWhenSilent(acbName), nullptr);
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's string would dangle after the first yield.
Engine::Routine SoundManager::removeWhenSilent(std::string acbName) {
    while (true) {
        // Yields before looking, as delayRemove has already checked the status in the current
        // frame.
        co_yield nullptr;
        // The player and the sheet are both looked up anew on each pass, since the manager or the
        // bank may have gone during the wait. A vanished sheet counts as silent and ends the loop.
        SoundPlayer* player = Player();
        if (!player) {
            co_return;
        }
        const MiddlewareWrapper::CueSheet* sheet = player->GetCueSheet(acbName);
        if (!sheet || sheet->GetStatus() != MiddlewareWrapper::CueSheet::Status::Playing) {
            player->RemoveAcb(acbName);
            co_return;
        }
    }
}

void SoundManager::RegisterActiveCrossVoice(Action onFailed) {
    // The local shared pointer keeps the voice data alive through the loop even if the data
    // manager replaces its own.
    const std::shared_ptr<App::ClientData::CrossVoiceData> data = DataManager::Instance().crossVoiceData;
    if (!data) {
        return;
    }
    // Each voice needs two banks, a response and a call, and each is readied on its own. onFailed
    // can therefore run more than once: two voices make four banks and up to four calls.
    for (const App::ClientData::ActiveVoiceData& voice : data->activeVoiceData) {
        readyCrossVoice(
            SoundDefine::ToAcbName(SoundDefine::SoundType::CrossVoice, GetResposeVoiceFileName(voice)),
            onFailed);
        readyCrossVoice(
            SoundDefine::ToAcbName(SoundDefine::SoundType::CrossVoice, GetCallVoiceFileName(voice)),
            onFailed);
    }
}

void SoundManager::readyCrossVoice(const std::string& acbName, const Action& onFailed) {
    std::shared_ptr<SoundResources> resources = Resources();
    if (!resources || !SoundBankName::IsValid(acbName)) {
        ActionExtension::SafeCall(onFailed);
        return;
    }
    // A bank that needs no download is registered before this returns; otherwise registering waits
    // for the download to succeed.
    if (!resources->IsNeedDownloadAcb(acbName)) {
        RegisterVoice(acbName);
        return;
    }
    // The name is captured by copy because the download may finish after the caller's string is
    // gone. RegisterVoice is static and does nothing if the manager has gone by then.
    resources->Download(
        acbName, [acbName] { RegisterVoice(acbName); }, nullptr, onFailed, nullptr);
}

// The sub id comes before the main id: sub 12 and main 34 give "12_34CrossVoiceA".
std::string SoundManager::GetCallVoiceFileName(const App::ClientData::ActiveVoiceData& voice) {
    return std::to_string(voice.subPersonalMstId) + "_" + std::to_string(voice.mainPersonalMstId) +
           "CrossVoiceA";
}

// Unlike the call name, this one also carries the sub position: sub 12, main 34 and position 2
// give "12_34_2CrossVoiceB".
std::string SoundManager::GetResposeVoiceFileName(const App::ClientData::ActiveVoiceData& voice) {
    return std::to_string(voice.subPersonalMstId) + "_" + std::to_string(voice.mainPersonalMstId) + "_" +
           std::to_string(voice.subPosition) + "CrossVoiceB";
}

// The name looked up for the type serves as a format pattern, and the id fills its placeholder.
std::string SoundManager::ToSkillSeVoFileName(std::int32_t id, SoundDefine::SkillSoundType type) {
    return Solvane::CompositeFormat::Format(SoundDefine::ToSkillSoundName(type), id);
}

bool SoundManager::IsNeedDownload(SoundDefine::SoundType type, std::int32_t id) {
    if (type != SoundDefine::SoundType::Member && type != SoundDefine::SoundType::SPSkill) {
        return false;
    }
    std::shared_ptr<SoundResources> resources = Resources();
    return resources && resources->IsNeedDownloadAcb(SoundDefine::ToAcbName(type, id));
}

void SoundManager::EnqueueDL(SoundDefine::SoundType type, std::int32_t id, Action onCancel, Action onFaild) {
    if (IsNeedDownload(type, id)) {
        // Resources needs no null check here, because IsNeedDownload answers true only when a
        // manager with a bank list exists. A bank that needs no download is not queued, and
        // neither callback is called for it.
        Resources()->EnqueueDL(SoundDefine::ToAcbName(type, id), std::move(onCancel), std::move(onFaild));
    }
}

void SoundManager::StartDownload(Action onSuccess) {
    if (std::shared_ptr<SoundResources> resources = Resources()) {
        resources->StartDownload(std::move(onSuccess));
    }
}

// Starts the download without asking whether it is needed, and registers nothing itself. With no
// manager, onError is called before this returns.
void SoundManager::Download(SoundDefine::SoundType type, const std::string& id, Action OnSucceeded,
                            std::function<void(float)> OnProgress, Action onError) {
    std::shared_ptr<SoundResources> resources = Resources();
    if (!resources) {
        ActionExtension::SafeCall(onError);
        return;
    }
    resources->Download(SoundDefine::ToAcbName(type, id), std::move(OnSucceeded), std::move(OnProgress),
                        std::move(onError), nullptr);
}

// The bank is named as IsNeedDownload names it, so the one it asked about is the one fetched.
void SoundManager::DownLoadVoice(std::int32_t memberId, Action onEnd, Action onError) {
    if (!IsNeedDownload(SoundDefine::SoundType::Member, memberId)) {
        RegisterVoice(memberId);
        // On this path onEnd runs before DownLoadVoice returns, so callers must be ready for it to
        // come at once.
        ActionExtension::SafeCall(onEnd);
        return;
    }
    Resources()->Download(
        SoundDefine::ToAcbName(SoundDefine::SoundType::Member, memberId),
        [memberId, onEnd] {
            // Registering comes before onEnd, so that onEnd can already play from the bank.
            RegisterVoice(memberId);
            ActionExtension::SafeCall(onEnd);
        },
        nullptr, std::move(onError), nullptr);
}

}  // namespace Brevant::Core::Manager
