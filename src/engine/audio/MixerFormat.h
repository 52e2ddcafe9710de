#pragma once

#include <cstdint>

namespace Engine {

// The sample format an open mixer plays, into which every clip is converted for it: a clip decoded for
// one format is decoded again for a device opened with another.
struct MixerFormat {
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;

    bool operator==(const MixerFormat&) const = default;
};

}  // namespace Engine
