/*
 * Holds a player's settings and the handle of its latest play, and passes changes to AudioState,
 * which owns the channels. The handle may outlive its play; it is looked up again at each use, so
 * a change made after the play has ended touches no other sound.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioState.h"

namespace Engine {

void AudioPlayer::SetClip(std::shared_ptr<SoundClip> clip) {
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioState::Current().SetVolume(play_, volume_);
}

void AudioPlayer::SetGroup(std::string group) {
    group_ = std::move(group);
    AudioState::Current().SetGroup(play_, group_);
}

bool AudioPlayer::Play() {
    AudioState& audio = AudioState::Current();
    // Ended first, so that its channel is free when the new play picks one and the player never
    // holds two.
    audio.Stop(play_);
    paused_ = false;
    play_ = audio.Play(clip_, PlaySettings{volume_, priority_, loop_, group_, startTime_});
    return IsPlaying();
}

void AudioPlayer::Stop() {
    AudioState::Current().Stop(play_);
    play_ = {};
    paused_ = false;
}

void AudioPlayer::Pause() {
    paused_ = true;
    AudioState::Current().SetPaused(play_, true);
}

void AudioPlayer::UnPause() {
    paused_ = false;
    AudioState::Current().SetPaused(play_, false);
}

bool AudioPlayer::IsPlaying() const {
    return AudioState::Current().Find(play_) != nullptr;
}

double AudioPlayer::Time() const {
    const AudioChannel* channel = AudioState::Current().Find(play_);
    return channel ? channel->position : 0.0;
}

float AudioPlayer::AudibleVolume() const {
    AudioState& audio = AudioState::Current();
    const AudioChannel* channel = audio.Find(play_);
    return channel ? audio.AudibleVolume(*channel) : 0.0f;
}

bool AudioPlayer::PlayOneShot(std::shared_ptr<SoundClip> clip, float volume) {
    // Clamped before scaling: a volume of 2.0 on a player at 0.5 gives 1.0 * 0.5 = 0.5.
    const float scaled = std::clamp(volume, 0.0f, 1.0f) * volume_;
    // The handle is tested and then dropped, so nothing here can end the play later; it is passed
    // as not looping so that it ends by itself.
    const ChannelHandle handle =
        AudioState::Current().Play(std::move(clip), PlaySettings{scaled, priority_, false, group_});
    return handle.play != 0;
}

void AudioPlayer::OnDisable() {
    Stop();
}

}  // namespace Engine
