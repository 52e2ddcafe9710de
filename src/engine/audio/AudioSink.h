#pragma once

#include <optional>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/MixerFormat.h"

namespace Engine {

// Where the channel pool's plays are heard: the mixer on an open device, or the headless output. The
// pool keeps each play's state and position; a sink carries out its changes.
class AudioSink {
public:
    virtual ~AudioSink() = default;

    // Starts the channel's play from its position (its beginning, unless it was given a start) at the
    // volume heard; false when it cannot.
    virtual bool Start(int index, const AudioChannel& channel, float audibleVolume) = 0;
    virtual void Stop(int index) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(int index, float audibleVolume) = 0;
    virtual void SetPaused(int index, bool paused) = 0;
    // Whether the play has ended by itself.
    virtual bool Finished(int index, const AudioChannel& channel) const = 0;
    // What clips are converted to for this sink; none for one that needs no samples.
    virtual std::optional<MixerFormat> Format() const = 0;
};

}  // namespace Engine
