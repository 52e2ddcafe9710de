#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/MixerFormat.h"

struct Mix_Chunk;

namespace Engine {

// A short sound, WAV or OGG, played whole from memory. Its length is known whether or not an audio
// device is open: from the device's decoded samples when one is open at load, else from samples
// decoded without one (SoundLength). The encoded bytes are kept, so that a clip loaded headless, or
// for a device since closed, is decoded for the device that plays it on its first play there.
// Made and played on the main thread, like the rest of the session's sound.
class SoundClip : public Asset {
public:
    // None, with an error naming the clip logged, when the bytes are not a WAV or OGG sound that
    // decodes.
    static std::shared_ptr<SoundClip> FromBytes(std::string name, std::vector<uint8_t> bytes);
    // Named after the file's name without its extension; none, logged, when it cannot be read or
    // decoded.
    static std::shared_ptr<SoundClip> FromFile(const std::string& path);
    // Interleaved 16-bit left and right samples, kept as a WAV sound.
    static std::shared_ptr<SoundClip> FromStereoSamples(std::string name, std::span<const int16_t> samples,
                                                        int sampleRate);

    SoundClip(std::string name, std::vector<uint8_t> bytes, double lengthSeconds);
    ~SoundClip() override;

    double Length() const { return length_; }

    // The clip converted for a mixer playing the format, decoded on first use for that format; none,
    // logged once, when the mixer cannot decode it.
    Mix_Chunk* ChunkFor(const MixerFormat& format);

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::vector<uint8_t> bytes_;
    double length_;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
    std::optional<MixerFormat> chunkFormat_;  // what chunk_ was decoded for, or failed to be
};

}  // namespace Engine
