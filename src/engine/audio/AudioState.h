#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SessionStage.h"
#include "engine/audio/ChannelPool.h"
#include "engine/audio/HeadlessAudioSink.h"
#include "engine/audio/MixerAudioSink.h"
#include "engine/audio/PlayRecord.h"
#include "engine/audio/VolumeGroup.h"
#include "engine/loop/Loop.h"

namespace Engine {

// What a play asks for besides its clip.
struct PlaySettings {
    float volume = 1.0f;
    int priority = 0;
    bool loop = false;
    std::string_view group;  // empty for none
    double startTime = 0.0;  // seconds into the clip where a play that does not loop begins
};

// The session's sound: the channel pool, the volume groups, the output the plays are heard through
// (headless until a device opens) and the frame hook that moves every play on by the frame's unscaled
// time, so that sound goes on at time scale 0. The faces (AudioOutput, VolumeGroups, AudioPlayer) work
// through it; main thread only.
class AudioState {
public:
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    static AudioState& Current();

    AudioState();
    ~AudioState();
    AudioState(const AudioState&) = delete;
    AudioState& operator=(const AudioState&) = delete;

    bool OpenDevice();
    void CloseDevice();
    bool IsDeviceOpen() const { return device_ != nullptr; }
    std::optional<MixerFormat> DeviceFormat() const { return sink().Format(); }

    // A handle that finds nothing when the play was refused.
    ChannelHandle Play(std::shared_ptr<SoundClip> clip, const PlaySettings& settings);
    void Stop(ChannelHandle handle);
    void StopAll();
    void SetPaused(ChannelHandle handle, bool paused);
    void SetVolume(ChannelHandle handle, float volume);
    void SetGroup(ChannelHandle handle, std::string_view group);
    const AudioChannel* Find(ChannelHandle handle) { return pool_.Find(handle); }
    int ChannelCount() const { return pool_.Size(); }
    int BusyChannelCount() const { return pool_.BusyCount(); }

    float AudibleVolume(const AudioChannel& channel) const;

    // Made on first mention; none for the empty name.
    VolumeGroup* Group(std::string_view name);
    const VolumeGroup* FindGroup(std::string_view name) const;
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    // Hands the group's present volume and pause to its plays at once; every play for none.
    void Refresh(const VolumeGroup* group);

    const std::deque<PlayRecord>& RecordedPlays() const { return headless_.Records(); }
    void ClearRecordedPlays() { headless_.ClearRecords(); }

private:
    AudioSink& sink() const;
    void advance(double seconds);
    void stopChannel(int index);

    ChannelPool pool_;
    std::vector<std::unique_ptr<VolumeGroup>> groups_;  // never removed, so plays may point at them
    float masterVolume_ = 1.0f;
    mutable HeadlessAudioSink headless_;
    std::unique_ptr<MixerAudioSink> device_;
    Loop::HookId frameHook_;
};

}  // namespace Engine
