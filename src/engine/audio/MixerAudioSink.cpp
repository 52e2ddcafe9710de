/*
 * Plays the pool's channels through SDL_mixer, with the pool's index as the mixer's channel
 * number. Open starts SDL's audio and then the mixer, and the destructor closes them in reverse. A
 * play that begins partway uses a second chunk pointing into the clip's samples, kept in tails_
 * until its channel is started again or stopped.
 */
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
        // Undoes the start above, so that a failed open leaves no hold on the audio subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // One mixer channel for each of the pool's, so that each pool index is one the mixer knows.
    Mix_AllocateChannels(channelCount);
    MixerFormat format;
    // Asks what was really opened, as it may differ from the request; clips are converted to this
    // format, and tail counts bytes by it.
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    return std::unique_ptr<MixerAudioSink>(new MixerAudioSink(format));
}

MixerAudioSink::~MixerAudioSink() {
    StopAll();
    for (size_t index = 0; index < tails_.size(); ++index) {
        releaseTail(static_cast<int>(index));
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioSink::Start(int index, const AudioChannel& channel, float audibleVolume) {
    Mix_Chunk* chunk = channel.clip->ChunkFor(format_);
    if (!chunk) {
        return false;
    }
    // Halted before the release, so that the mixer is no longer reading the old tail when it is
    // freed.
    Mix_HaltChannel(index);
    releaseTail(index);
    if (channel.position > 0.0) {
        chunk = tail(index, chunk, channel.position);
        if (!chunk) {
            return true;  // nothing is left to hear; the pool ends the play at its length
        }
    }
    Mix_Volume(index, mixerVolume(audibleVolume));
    if (Mix_PlayChannel(index, chunk, channel.loop ? -1 : 0) < 0) {
        Log::Error("sound clip '" + channel.clip->Name() + "' cannot be played: " + Mix_GetError());
        return false;
    }
    return true;
}

// Makes a chunk of the samples from the given second on, without copying them, so the clip's chunk
// must outlive it. In 16-bit stereo at 44100 Hz, 0.5 s is 22050 frames of 4 bytes, an offset of
// 88200. Whole frames are counted first, so the offset never splits a sample or swaps left and
// right. Null when the offset is at or past the end.
Mix_Chunk* MixerAudioSink::tail(int index, Mix_Chunk* chunk, double seconds) {
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_.format) / 8 * format_.channels;
    const auto frames = static_cast<Uint32>(seconds * format_.frequency);
    const Uint32 offset = frames * static_cast<Uint32>(bytesPerFrame);
    if (offset >= chunk->alen) {
        return nullptr;
    }
    Mix_Chunk* part = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (part) {
        part->volume = chunk->volume;
        if (tails_.size() <= static_cast<size_t>(index)) {
            tails_.resize(static_cast<size_t>(index) + 1, nullptr);
        }
        tails_[static_cast<size_t>(index)] = part;
    }
    return part;
}

void MixerAudioSink::releaseTail(int index) {
    if (static_cast<size_t>(index) < tails_.size() && tails_[static_cast<size_t>(index)]) {
        // A quickly loaded chunk owns none of its samples: freeing it frees only itself.
        Mix_FreeChunk(tails_[static_cast<size_t>(index)]);
        tails_[static_cast<size_t>(index)] = nullptr;
    }
}

void MixerAudioSink::Stop(int index) {
    Mix_HaltChannel(index);
    releaseTail(index);
}

void MixerAudioSink::StopAll() {
    Mix_HaltChannel(-1);
    for (size_t index = 0; index < tails_.size(); ++index) {
        releaseTail(static_cast<int>(index));
    }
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
    // A paused channel still counts as playing to the mixer. One that Start left silent because
    // its tail was empty does not, so its play ends at the next advance that reaches it.
    return Mix_Playing(index) == 0;
}

}  // namespace Engine
