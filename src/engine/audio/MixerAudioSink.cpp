#include "engine/audio/MixerAudioSink.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kOutputFrequency = 44100;
constexpr int kOutputChannels = 2;
// Samples per device buffer: about 23 ms at the output frequency, short enough for a tap's sound.
constexpr int kOutputBufferSamples = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioSink> MixerAudioSink::Open(int channelCount) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio output cannot start, sound stays headless: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kOutputFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kOutputBufferSamples) != 0) {
        Log::Error(std::string("audio mixer cannot open, sound stays headless: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    MixerFormat format;
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    return std::unique_ptr<MixerAudioSink>(new MixerAudioSink(format));
}

MixerAudioSink::~MixerAudioSink() {
    StopAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioSink::Start(int index, const AudioChannel& channel, float audibleVolume) {
    Mix_Chunk* chunk = channel.clip->ChunkFor(format_);
    if (!chunk) {
        return false;
    }
    Mix_Volume(index, mixerVolume(audibleVolume));
    if (Mix_PlayChannel(index, chunk, channel.loop ? -1 : 0) < 0) {
        Log::Error("sound clip '" + channel.clip->Name() + "' cannot be played: " + Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudioSink::Stop(int index) {
    Mix_HaltChannel(index);
}

void MixerAudioSink::StopAll() {
    Mix_HaltChannel(-1);
}

void MixerAudioSink::SetVolume(int index, float audibleVolume) {
    Mix_Volume(index, mixerVolume(audibleVolume));
}

void MixerAudioSink::SetPaused(int index, bool paused) {
    if (paused) {
        Mix_Pause(index);
    } else {
        Mix_Resume(index);
    }
}

bool MixerAudioSink::Finished(int index, const AudioChannel&) const {
    return Mix_Playing(index) == 0;
}

}  // namespace Engine
