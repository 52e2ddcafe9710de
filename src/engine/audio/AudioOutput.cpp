/*
 * Forwards each call to the current session's AudioState and keeps nothing itself, so the answers
 * change with the session.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioState.h"

namespace Engine {

bool AudioOutput::Open() {
    return AudioState::Current().OpenDevice();
}

void AudioOutput::Close() {
    AudioState::Current().CloseDevice();
}

bool AudioOutput::IsOpen() {
    return AudioState::Current().IsDeviceOpen();
}

int AudioOutput::ChannelCount() {
    return AudioState::Current().ChannelCount();
}

int AudioOutput::PlayingChannelCount() {
    return AudioState::Current().BusyChannelCount();
}

void AudioOutput::StopAll() {
    AudioState::Current().StopAll();
}

std::vector<PlayRecord> AudioOutput::RecordedPlays() {
    // Copied into a vector, so the caller's list stays as it is when later plays push old records
    // out or the records are cleared.
    const auto& records = AudioState::Current().RecordedPlays();
    return {records.begin(), records.end()};
}

void AudioOutput::ClearRecordedPlays() {
    AudioState::Current().ClearRecordedPlays();
}

}  // namespace Engine
