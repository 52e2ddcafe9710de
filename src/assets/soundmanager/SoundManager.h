#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/sound/SoundPlayer.h"
#include "assets/sound/SoundResources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/SoundDefine.h"
#include "framework/base/BaseSingletonComponent.h"
#include "services/game/CrossVoiceData.h"

namespace Brevant::Core::Manager {

// The sound facade of every screen, on the application's root object: the preset cues of the system
// banks, the banks of members' voices, stage music, special skills and cross voices (registered, removed
// at once or once silent, downloaded), and the stored volumes applied at start-up. It owns the one
// sound player and the one bank list. Main thread only.
class SoundManager : public BaseSingletonComponent<SoundManager> {
public:
    using SoundSource = MiddlewareWrapper::SoundSource;
    using SoundDefine = Define::SoundDefine;
    using SoundParam = SoundDefine::SoundParam;
    using Action = std::function<void()>;

    // None while no instance exists.
    static SoundPlayer* Player();
    static std::shared_ptr<SoundResources> Resources();

    // Starts the player on the manager's own object with the sound object, then applies the volumes
    // stored in the game options.
    static void Startup(Engine::SceneObject* soundObject);

    static std::optional<SoundSource> PlayPreset(SoundDefine::MainHome cue,
                                                 const std::optional<SoundParam>& param = std::nullopt);
    static std::optional<SoundSource> PlayPreset(SoundDefine::MainPreset cue,
                                                 const std::optional<SoundParam>& param = std::nullopt);
    static std::optional<SoundSource> PlayPreset(const std::string& cueName);
    static std::optional<SoundSource> PlayPreset(SoundDefine::MainPuzzle cue,
                                                 const std::optional<SoundParam>& param = std::nullopt);
    static std::optional<SoundSource> PlayPreset(SoundDefine::MainTop cue,
                                                 const std::optional<SoundParam>& param = std::nullopt);
    static std::optional<SoundSource> PlayMusic(std::int32_t musicId, SoundDefine::PuzzleBGMType type);

    static void RegisterMusic(std::int32_t musicId);
    static void RemoveMusic(std::int32_t musicId);
    static void DelayRemoveMusic(std::int32_t musicId);
    static void RegisterVoice(std::int32_t memberId);
    static void RegisterVoice(const std::string& acbName);
    static void RemoveVoice(std::int32_t memberId);
    static void DelayRemoveVoice(std::int32_t memberId);
    static std::optional<SoundSource> PlayVoice(std::int32_t memberId, const std::string& cueName);
    static void RegisterSPSkill(std::int32_t skillId);
    // Once silent, stopping it first.
    static void RemoveSPSkill(std::int32_t skillId);

    // Readies the cross-voice banks of the current play: downloaded when needed, then registered. A
    // download that fails, or a name from the play's data that is no bank name, calls onFailed.
    static void RegisterActiveCrossVoice(Action onFailed = nullptr);
    static std::string GetCallVoiceFileName(const App::ClientData::ActiveVoiceData& voice);
    static std::string GetResposeVoiceFileName(const App::ClientData::ActiveVoiceData& voice);
    static std::string ToSkillSeVoFileName(std::int32_t id, SoundDefine::SkillSoundType type);

    // Only Member and SPSkill banks are ever downloaded on demand; every other type answers false.
    static bool IsNeedDownload(SoundDefine::SoundType type, std::int32_t id);
    static void EnqueueDL(SoundDefine::SoundType type, std::int32_t id, Action onCancel, Action onFaild);
    static void StartDownload(Action onSuccess);
    static void Download(SoundDefine::SoundType type, const std::string& id, Action OnSucceeded,
                         std::function<void(float)> OnProgress, Action onError);
    // Registers the member's voice bank, downloading it first when needed, then calls onEnd; a failed
    // download calls onError instead.
    static void DownLoadVoice(std::int32_t memberId, Action onEnd, Action onError = nullptr);

protected:
    void init() override;
    void OnDestroy() override;

private:
    static void delayRemove(const std::string& acbName, bool forceStop);
    static Engine::Routine removeWhenSilent(std::string acbName);
    static void readyCrossVoice(const std::string& acbName, const Action& onFailed);
    static std::optional<SoundSource> playIn(std::string_view acbName, const std::string& cueName,
                                             const std::optional<SoundParam>& param);
    static void applyStoredVolumes();

    std::unique_ptr<SoundPlayer> soundPlayer;
    std::shared_ptr<SoundResources> soundResources;
};

}  // namespace Brevant::Core::Manager
