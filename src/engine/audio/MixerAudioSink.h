#pragma once

#include <memory>
#include <vector>

struct Mix_Chunk;

#include "engine/audio/AudioSink.h"

namespace Engine {

// The plays heard through SDL_mixer on the device SDL opens, one mixer channel per pool channel. Its
// life is the device's: made by Open, which starts SDL's audio and the mixer, and closing both when it
// ends.
class MixerAudioSink : public AudioSink {
public:
    // None, with the reason logged, when SDL's audio or the mixer cannot start.
    static std::unique_ptr<MixerAudioSink> Open(int channelCount);
    ~MixerAudioSink() override;
    MixerAudioSink(const MixerAudioSink&) = delete;
    MixerAudioSink& operator=(const MixerAudioSink&) = delete;

    bool Start(int index, const AudioChannel& channel, float audibleVolume) override;
    void Stop(int index) override;
    void StopAll() override;
    void SetVolume(int index, float audibleVolume) override;
    void SetPaused(int index, bool paused) override;
    bool Finished(int index, const AudioChannel& channel) const override;
    std::optional<MixerFormat> Format() const override { return format_; }

private:
    explicit MixerAudioSink(MixerFormat format) : format_(format) {}
    // The part of a chunk from a play's start; it borrows the chunk's samples.
    Mix_Chunk* tail(int index, Mix_Chunk* chunk, double seconds);
    void releaseTail(int index);

    MixerFormat format_;
    std::vector<Mix_Chunk*> tails_;  // per channel, the tail its play runs on, if any
};

}  // namespace Engine
