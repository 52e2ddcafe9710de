#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/SoundClip.h"
#include "engine/audio/VolumeGroup.h"

namespace Engine {

// One channel of the pool and the play it holds, if any.
struct AudioChannel {
    std::shared_ptr<SoundClip> clip;  // none while the channel is free
    const VolumeGroup* group = nullptr;
    float volume = 1.0f;  // the play's own, before its group's and the master volume
    int priority = 0;     // higher outranks lower
    bool loop = false;
    bool paused = false;    // by its player; its group may pause it as well
    double position = 0.0;  // seconds into the clip
    uint64_t play = 0;      // the play's serial number, rising with each play; 0 while free

    bool Busy() const { return clip != nullptr; }
    bool Halted() const { return paused || (group && group->paused); }
};

// Names one play on one channel; a handle whose channel has since gone to another play finds nothing.
struct ChannelHandle {
    int index = -1;
    uint64_t play = 0;
};

}  // namespace Engine
