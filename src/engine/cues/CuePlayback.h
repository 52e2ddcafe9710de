#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

enum class CuePlaybackStatus : std::int32_t { Preparing = 1, Playing = 2, Removed = 3 };

// Names one started play of a cue. It owns nothing and stays a valid value after its sound has ended,
// when it reports Removed; so does the handle of a play that never started (id 0).
class CuePlayback {
public:
    CuePlayback() = default;
    explicit CuePlayback(std::uint32_t id) : id_(id) {}

    std::uint32_t Id() const { return id_; }
    CuePlaybackStatus Status() const;
    void Stop() const;
    void Pause(bool paused) const;
    bool IsPaused() const;
    // The volume each track still sounding is heard at, in the cue's order: its own (0 while its
    // label is not chosen) times its category's and the master volume, 0 muted. Empty once removed.
    std::vector<float> AudibleVolumes() const;

    friend bool operator==(const CuePlayback&, const CuePlayback&) = default;

private:
    std::uint32_t id_ = 0;
};

}  // namespace Engine
