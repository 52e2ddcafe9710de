/*
 * Hands out channels and tells plays apart by a serial number that rises with each Begin. Freeing
 * a channel resets its number to 0, so handles to the old play stop matching at once. busy_ and
 * freeFrom_ are kept in step by Begin and Free alone, so a channel's clip must not be set or
 * cleared elsewhere.
 */
#include "engine/audio/ChannelPool.h"

#include <algorithm>

namespace Engine {

// At least one channel, since weakest starts from channel 0 without a check.
ChannelPool::ChannelPool(int size) : channels_(static_cast<std::size_t>(std::max(1, size))) {}

int ChannelPool::Pick(int priority) const {
    if (busy_ < Size()) {
        return firstFree();
    }
    const int taken = weakest();
    return channels_[static_cast<std::size_t>(taken)].priority <= priority ? taken : -1;
}

int ChannelPool::firstFree() const {
    for (int i = freeFrom_; i < Size(); ++i) {
        if (!channels_[static_cast<std::size_t>(i)].Busy()) {
            return i;
        }
    }
    return -1;
}

// With priorities 0, 5, 0 and serials 7, 3, 4 this gives index 2: the lowest priority, and the
// older of the two.
int ChannelPool::weakest() const {
    int found = 0;
    for (int i = 1; i < Size(); ++i) {
        const AudioChannel& channel = channels_[static_cast<std::size_t>(i)];
        const AudioChannel& held = channels_[static_cast<std::size_t>(found)];
        if (channel.priority < held.priority ||
            (channel.priority == held.priority && channel.play < held.play)) {
            found = i;
        }
    }
    return found;
}

ChannelHandle ChannelPool::Begin(int index, AudioChannel play) {
    AudioChannel& channel = At(index);
    busy_ += channel.Busy() ? 0 : 1;
    play.play = ++lastPlay_;
    channel = std::move(play);
    // The lowest free channel was just filled, so the next is looked for; Size() stands for a full
    // pool.
    if (index == freeFrom_) {
        freeFrom_ = firstFree();
        freeFrom_ = freeFrom_ < 0 ? Size() : freeFrom_;
    }
    return ChannelHandle{index, lastPlay_};
}

void ChannelPool::Free(int index) {
    AudioChannel& channel = At(index);
    if (channel.Busy()) {
        --busy_;
        freeFrom_ = std::min(freeFrom_, index);
    }
    channel = AudioChannel{};
}

AudioChannel* ChannelPool::Find(ChannelHandle handle) {
    // A free channel's serial is 0 too, so an empty handle must be turned away before the
    // comparison.
    if (handle.index < 0 || handle.index >= Size() || handle.play == 0) {
        return nullptr;
    }
    AudioChannel& channel = At(handle.index);
    return channel.play == handle.play ? &channel : nullptr;
}

}  // namespace Engine
