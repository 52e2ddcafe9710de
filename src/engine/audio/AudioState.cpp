/*
 * Play picks a channel, stops what it held, enters the new play in the pool and then starts it on
 * the sink. After that the pool's entry decides: the setters find it by handle, change it and hand
 * the sink the resulting volume or pause. Each frame, advance moves the positions on and frees the
 * channels whose plays have ended.
 */
#include "engine/audio/AudioState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr int kDefaultChannelCount = 16;

}  // namespace

AudioState& AudioState::Current() {
    return Session::Current().Get<AudioState>();
}

AudioState::AudioState()
    : pool_(Settings::GetInt("audio.channels", kDefaultChannelCount)),
      frameHook_(Loop::AddHook(FramePhase::EarlyUpdate,
                               [this] { advance(static_cast<double>(Time::UnscaledDeltaTime())); })) {}

AudioState::~AudioState() {
    // Removed first, since the hook's lambda holds this object's address.
    Loop::RemoveHook(frameHook_);
    StopAll();
}

AudioSink& AudioState::sink() const {
    return device_ ? static_cast<AudioSink&>(*device_) : headless_;
}

bool AudioState::OpenDevice() {
    if (device_) {
        return true;
    }
    // A failed open returns before StopAll, so the headless plays go on undisturbed.
    std::unique_ptr<MixerAudioSink> device = MixerAudioSink::Open(pool_.Size());
    if (!device) {
        return false;
    }
    // The headless plays are not carried over: their clips are not decoded for the device yet.
    StopAll();
    device_ = std::move(device);
    return true;
}

void AudioState::CloseDevice() {
    // Comes before the reset, while sink() still gives the device, so that the device's own
    // channels are halted.
    StopAll();
    device_.reset();
}

ChannelHandle AudioState::Play(std::shared_ptr<SoundClip> clip, const PlaySettings& settings) {
    if (!clip) {
        return {};
    }
    const int index = pool_.Pick(settings.priority);
    if (index < 0) {
        return {};
    }
    // Pick returns a busy channel only when none is free, and leaves stopping its play to the
    // caller.
    if (pool_.At(index).Busy()) {
        stopChannel(index);
    }
    AudioChannel play;
    play.clip = std::move(clip);
    play.group = Group(settings.group);
    play.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    play.priority = settings.priority;
    play.loop = settings.loop;
    if (!settings.loop && settings.startTime > 0.0) {
        // A start at 5 s in a 3 s clip becomes 3 s, so the play is accepted but has nothing left
        // and ends at the next advance that reaches it.
        play.position = std::min(settings.startTime, play.clip->Length());
    }
    const ChannelHandle handle = pool_.Begin(index, std::move(play));
    const AudioChannel& started = pool_.At(index);
    // The sink reads the pool's entry, so Begin has to come first. If the sink refuses, the
    // channel is freed again, but a play that was stopped to make room stays stopped.
    if (!sink().Start(index, started, AudibleVolume(started))) {
        pool_.Free(index);
        return {};
    }
    // The play's own paused flag is still false here, so this is a play begun in a paused group:
    // it holds its channel and waits at its start position.
    if (started.Halted()) {
        sink().SetPaused(index, true);
    }
    return handle;
}

void AudioState::stopChannel(int index) {
    sink().Stop(index);
    pool_.Free(index);
}

void AudioState::Stop(ChannelHandle handle) {
    if (pool_.Find(handle)) {
        stopChannel(handle.index);
    }
}

void AudioState::StopAll() {
    sink().StopAll();
    for (int i = 0; i < pool_.Size(); ++i) {
        pool_.Free(i);
    }
}

void AudioState::SetPaused(ChannelHandle handle, bool paused) {
    if (AudioChannel* channel = pool_.Find(handle)) {
        channel->paused = paused;
        // Passes Halted() and not the flag, so that unpausing a play whose group is paused leaves
        // it paused.
        sink().SetPaused(handle.index, channel->Halted());
    }
}

void AudioState::SetVolume(ChannelHandle handle, float volume) {
    if (AudioChannel* channel = pool_.Find(handle)) {
        channel->volume = std::clamp(volume, 0.0f, 1.0f);
        sink().SetVolume(handle.index, AudibleVolume(*channel));
    }
}

void AudioState::SetGroup(ChannelHandle handle, std::string_view group) {
    if (AudioChannel* channel = pool_.Find(handle)) {
        channel->group = Group(group);
        sink().SetVolume(handle.index, AudibleVolume(*channel));
        sink().SetPaused(handle.index, channel->Halted());
    }
}

float AudioState::AudibleVolume(const AudioChannel& channel) const {
    // No group counts as 1. A play at 0.5 in a group at 0.5 under a master volume of 0.8 is heard
    // at 0.2; a muted group gives 0 and keeps its volume for later.
    const float group = !channel.group ? 1.0f : channel.group->muted ? 0.0f : channel.group->volume;
    return channel.volume * group * masterVolume_;
}

VolumeGroup* AudioState::Group(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    if (const VolumeGroup* found = FindGroup(name)) {
        return const_cast<VolumeGroup*>(found);
    }
    // Each group is allocated by itself, so its address holds when the vector grows; channels keep
    // plain pointers to it.
    groups_.push_back(std::make_unique<VolumeGroup>(VolumeGroup{std::string(name)}));
    return groups_.back().get();
}

const VolumeGroup* AudioState::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->name == name) {
            return group.get();
        }
    }
    return nullptr;
}

void AudioState::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Refresh(nullptr);
}

void AudioState::Refresh(const VolumeGroup* group) {
    for (int i = 0; i < pool_.Size(); ++i) {
        const AudioChannel& channel = pool_.At(i);
        if (channel.Busy() && (!group || channel.group == group)) {
            sink().SetVolume(i, AudibleVolume(channel));
            sink().SetPaused(i, channel.Halted());
        }
    }
}

void AudioState::advance(double seconds) {
    AudioSink& output = sink();
    for (int i = 0; i < pool_.Size(); ++i) {
        AudioChannel& channel = pool_.At(i);
        // A halted play is neither moved on nor tested for its end, so it keeps its channel
        // however long the pause lasts.
        if (!channel.Busy() || channel.Halted()) {
            continue;
        }
        const double length = channel.clip->Length();
        channel.position += seconds;
        if (channel.loop) {
            // Wraps round: 2.5 s into a 2 s clip becomes 0.5 s. A clip of no length stays at 0, as
            // fmod by zero would give NaN.
            channel.position = length > 0.0 ? std::fmod(channel.position, length) : 0.0;
        }
        if (output.Finished(i, channel)) {
            pool_.Free(i);
        } else {
            // A device may still be playing out its buffer when the count has reached the end.
            channel.position = std::min(channel.position, length);
        }
    }
}

}  // namespace Engine
