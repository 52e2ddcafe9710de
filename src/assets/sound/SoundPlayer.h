#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "assets/sound/CueSheet.h"
#include "assets/sound/SoundSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::Core::Manager {

// Owns the registered sound banks, one sound source each on the sound object, and plays their cues;
// controls the music, effect and voice categories; holds the one prioritised voice slot. Its start-up
// copies the configuration and the two built-in banks from the application into the device's sound
// folder, at every start, and registers them. Main thread only.
//
// A bank is counted per registration: it stays until as many removals have come, so that a bank two
// members share outlives the first one's removal.
class SoundPlayer {
public:
    using SoundSource = MiddlewareWrapper::SoundSource;
    using SoundParam = Define::SoundDefine::SoundParam;
    using Action = std::function<void()>;

    // The puzzle's voice priorities that the slot's rules name.
    static constexpr std::int32_t CrossVoicePriority = 100;
    static constexpr std::int32_t GameEndPriority = 80;

    // Makes the sound object a child of the parent, keeps it, then copies and registers the built-in
    // files on the global task host and calls onEnd. A file that cannot be copied is logged; whatever
    // the sound folder then holds is registered, and onEnd runs all the same.
    void StartUp(Engine::SceneObject* parent, Engine::SceneObject* soundObject, Action onEnd);
    void RegisterAcf();
    void RegisterAcb(const std::string& acbName);
    void RemoveAcb(const std::string& acbName);
    // The bank's registrations not yet removed; 0 when it is not registered.
    std::int32_t RegistrationCount(const std::string& acbName) const;
    const MiddlewareWrapper::CueSheet* GetCueSheet(const std::string& acbName) const;

    std::optional<SoundSource> PlaySound(const std::string& acbName, const std::string& cueName,
                                         const std::optional<SoundParam>& param = std::nullopt);
    std::optional<SoundSource> PlayVoice(const std::string& acbName, const std::string& cueName,
                                         std::int32_t priority, const Action& actionPlay);
    std::optional<SoundSource> PlayPuzzleVoice(const std::string& acbName, const std::string& cueName,
                                               std::int32_t priority, const Action& actionPlay);
    void UpdateVoSource();
    bool IsPlayingVoice() const { return isVoicePlay; }
    bool IsPlayingCrossVoice() const { return isVoicePlay && curPriority == CrossVoicePriority; }
    const std::optional<SoundSource>& CurVoSource() const { return curVoSource; }

    void StopSound(const std::string& acbName);
    void StopAllSound();
    void PauseAllSound();
    void ResumeAllSound();
    void MuteAllSound();
    void MuteBgm();
    void MuteSe();
    void MuteVoice();
    void UnmuteAllSound();
    void UnmuteBgm();
    void UnmuteSe();
    void UnmuteVoice();
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float SeVolume() const;
    void SetSeVolume(float volume);
    float VoiceVolume() const;
    void SetVoiceVolume(float volume);

    // Destroys every bank's source and forgets the banks.
    void Delete();

    bool IsAcfRegistered = false;

private:
    struct Registered {
        MiddlewareWrapper::CueSheet sheet;
        std::int32_t users = 1;
    };

    static Engine::Routine copyBuiltIns(Action registration);
    void registerBuiltIns(const Action& onEnd);
    void stopAndPlay(const std::string& acbName, const std::string& cueName, std::int32_t priority,
                     bool stopFirst, const Action& actionPlay);
    bool isSlotOpen() const;

    Engine::Ref<Engine::SceneObject> componentObject;
    std::map<std::string, Registered, std::less<>> cueSheets;
    std::int32_t curPriority = -1;
    std::optional<SoundSource> curVoSource;
    bool isVoicePlay = false;
};

}  // namespace Brevant::Core::Manager
