#pragma once

#include <cstddef>
#include <deque>

#include "engine/audio/AudioSink.h"
#include "engine/audio/PlayRecord.h"

namespace Engine {

// The output without a device: nothing is heard, a play ends when its position reaches its clip's
// length, and every play is recorded for tests to read. Only the latest plays are kept, so that a long
// headless run does not grow without end.
class HeadlessAudioSink : public AudioSink {
public:
    static constexpr std::size_t kKeptRecords = 4096;

    bool Start(int index, const AudioChannel& channel, float audibleVolume) override;
    void Stop(int) override {}
    void StopAll() override {}
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}
    bool Finished(int index, const AudioChannel& channel) const override;
    std::optional<MixerFormat> Format() const override { return std::nullopt; }

    const std::deque<PlayRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }

private:
    std::deque<PlayRecord> records_;
};

}  // namespace Engine
