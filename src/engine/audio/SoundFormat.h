#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace Engine {

// The encodings a sound clip may come in, told by their opening bytes.
enum class SoundFormat { Unknown, Wav, Ogg };

inline SoundFormat DetectSoundFormat(std::span<const uint8_t> bytes) {
    auto holdsAt = [&](std::size_t at, const char* tag) {
        const std::size_t size = std::strlen(tag);
        return bytes.size() >= at + size && std::memcmp(bytes.data() + at, tag, size) == 0;
    };
    if (holdsAt(0, "RIFF") && holdsAt(8, "WAVE")) {
        return SoundFormat::Wav;
    }
    if (holdsAt(0, "OggS")) {
        return SoundFormat::Ogg;
    }
    return SoundFormat::Unknown;
}

}  // namespace Engine
