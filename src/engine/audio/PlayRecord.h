#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// One play as the headless output saw it.
struct PlayRecord {
    std::string clip;
    float volume = 1.0f;         // the play's own
    float audibleVolume = 1.0f;  // after its group's and the master volume, 0 when muted
    std::string group;           // empty for none
    double time = 0.0;           // unscaled seconds since start (Time::UnscaledTime) when it began
    int64_t frame = 0;
};

}  // namespace Engine
