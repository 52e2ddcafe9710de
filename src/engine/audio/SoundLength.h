#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// The length of an encoded sound in seconds, read from its decoded samples without an audio device:
// SDL decodes a WAV file without one, and an OGG file is decoded by Vorbis's own reader, the one
// SDL_mixer plays it with. The mixer's loaders cannot stand in here, since they convert to the format
// of an open device and refuse to run without one.
class SoundLength {
public:
    struct Measured {
        std::optional<double> seconds;
        std::string error;  // why there is no length
    };

    static Measured Measure(std::span<const uint8_t> bytes);
};

}  // namespace Engine
