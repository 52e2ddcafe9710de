#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioChannel.h"

namespace Engine {

// A fixed number of channels, each playing at most one sound. When every channel is busy, a new play
// may take the channel of the lowest-priority play (the oldest of equals) if that priority is not
// above its own; otherwise it is refused, so that a flood of minor sounds never cuts off a major one.
class ChannelPool {
public:
    explicit ChannelPool(int size);

    int Size() const { return static_cast<int>(channels_.size()); }
    int BusyCount() const { return busy_; }

    // The channel a play of the priority gets: a free one, else one whose play it outranks or
    // equals, which the caller stops; -1 when none.
    int Pick(int priority) const;

    // Marks the channel as holding a new play, from the position the play was given, and returns its
    // handle.
    ChannelHandle Begin(int index, AudioChannel play);
    void Free(int index);

    AudioChannel& At(int index) { return channels_[static_cast<std::size_t>(index)]; }
    // None when the handle's play is over.
    AudioChannel* Find(ChannelHandle handle);

private:
    int firstFree() const;
    int weakest() const;

    std::vector<AudioChannel> channels_;
    uint64_t lastPlay_ = 0;
    int busy_ = 0;
    // No channel below it is free; a burst of plays then finds its channels without a scan each.
    int freeFrom_ = 0;
};

}  // namespace Engine
