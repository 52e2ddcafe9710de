/*
 * Writes down each started play with its own and its audible volume and the time and frame it
 * began, and judges its end by the position AudioState advances, since no device reports one.
 */
#include "engine/audio/HeadlessAudioSink.h"

#include "engine/loop/Time.h"

namespace Engine {

bool HeadlessAudioSink::Start(int, const AudioChannel& channel, float audibleVolume) {
    if (records_.size() == kKeptRecords) {
        records_.pop_front();
    }
    records_.push_back(PlayRecord{channel.clip->Name(), channel.volume, audibleVolume,
                                  channel.group ? channel.group->name : std::string(), Time::UnscaledTime(),
                                  Time::FrameCount()});
    return true;
}

bool HeadlessAudioSink::Finished(int, const AudioChannel& channel) const {
    return !channel.loop && channel.position >= channel.clip->Length();
}

}  // namespace Engine
