/*
 * Turns encoded bytes into clips, and clips into chunks the mixer can play. With a device open,
 * FromBytes decodes at once, takes the length from the decoded chunk and keeps that chunk with the
 * device's format; with none it only measures the length and leaves the decoding to ChunkFor.
 * Either way the encoded bytes stay with the clip, as ChunkFor decodes them again when asked for
 * another format. FromFile ends in FromBytes, while FromStereoSamples writes a WAV sound and gets
 * its length from the sample count, without decoding.
 */
#include "engine/audio/SoundClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bit>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioState.h"
#include "engine/audio/SoundFormat.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

void logUndecodable(const std::string& name, const std::string& why) {
    Log::Error("sound clip '" + name + "' cannot be decoded: " + why);
}

// The mixer's own loader takes any format it knows; a clip is held to the two the engine promises, so
// that the same bytes are taken or refused alike with and without a device.
Mix_Chunk* decodeForMixer(const std::vector<uint8_t>& bytes, std::string& error) {
    if (DetectSoundFormat(bytes) == SoundFormat::Unknown) {
        error = "neither a WAV nor an OGG sound";
        return nullptr;
    }
    // SDL_RWFromConstMem takes its size as an int, so a larger count would not survive the cast.
    if (bytes.size() > INT_MAX) {
        error = "too large";
        return nullptr;
    }
    // The stream reads the bytes in place, so they must stay put until the load returns. The 1
    // makes the loader close the stream, on failure as well.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) {
        error = SDL_GetError();
    }
    return chunk;
}

double chunkSeconds(const Mix_Chunk& chunk, const MixerFormat& format) {
    // The chunk is already converted, so the device's format gives its frame size, not the encoded
    // file's. In 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, and 176400 bytes at 44100 Hz make
    // 44100 frames, or 1 second.
    const double frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels;
    return frameBytes > 0 && format.frequency > 0 ? chunk.alen / frameBytes / format.frequency : 0.0;
}

void appendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int width) {
    // Lowest byte first: 0x1234 in width 2 is written as 0x34, 0x12.
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// The canonical 44-byte header of 16-bit PCM in two channels.
std::vector<uint8_t> stereoWavHeader(uint32_t dataBytes, int sampleRate) {
    std::vector<uint8_t> bytes;
    // Copies four characters and no terminator, so a tag must have exactly four; "fmt " needs its
    // trailing space.
    const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    const auto rate = static_cast<uint32_t>(sampleRate);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // data.
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    // The size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);  // PCM
    appendLittleEndian(bytes, 2, 2);
    appendLittleEndian(bytes, rate, 4);
    // Bytes per second at 4 bytes a frame: 44100 Hz gives 176400.
    appendLittleEndian(bytes, rate * 4, 4);
    appendLittleEndian(bytes, 4, 2);
    appendLittleEndian(bytes, 16, 2);
    tag("data");
    appendLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

}  // namespace

void SoundClip::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundClip::SoundClip(std::string name, std::vector<uint8_t> bytes, double lengthSeconds)
    : bytes_(std::move(bytes)), length_(lengthSeconds) {
    SetName(std::move(name));
}

SoundClip::~SoundClip() = default;

std::shared_ptr<SoundClip> SoundClip::FromStereoSamples(std::string name, std::span<const int16_t> samples,
                                                        int sampleRate) {
    // Whole left and right pairs only: of 5 samples, 2 frames are kept and the last sample is
    // dropped.
    const std::size_t frames = samples.size() / 2;
    std::vector<uint8_t> bytes = stereoWavHeader(static_cast<uint32_t>(frames * 4), sampleRate);
    const std::size_t header = bytes.size();
    bytes.resize(header + frames * 4);
    // WAV data is little-endian, so a machine of that order can copy the samples as they lie;
    // another has to split each one, low byte first.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes.data() + header, samples.data(), frames * 4);
    } else {
        for (std::size_t i = 0; i < frames * 2; ++i) {
            const auto sample = static_cast<uint16_t>(samples[i]);
            bytes[header + i * 2] = static_cast<uint8_t>(sample);
            bytes[header + i * 2 + 1] = static_cast<uint8_t>(sample >> 8);
        }
    }
    const double seconds = sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
    return std::make_shared<SoundClip>(std::move(name), std::move(bytes), seconds);
}

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    // Asked before decoding, because the mixer's loader needs an open device to convert for.
    const std::optional<MixerFormat> device = AudioState::Current().DeviceFormat();
    if (!device) {
        SoundLength::Measured measured = SoundLength::Measure(bytes);
        if (!measured.seconds) {
            logUndecodable(name, measured.error);
            return nullptr;
        }
        return std::make_shared<SoundClip>(std::move(name), std::move(bytes), *measured.seconds);
    }
    std::string error;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk(decodeForMixer(bytes, error));
    if (!chunk) {
        logUndecodable(name, error);
        return nullptr;
    }
    const double seconds = chunkSeconds(*chunk, *device);
    // Name and bytes are moved only now: the decoder reads the bytes and a failure is logged under
    // the name.
    auto clip = std::make_shared<SoundClip>(std::move(name), std::move(bytes), seconds);
    clip->chunk_ = std::move(chunk);
    // Set together with the chunk, so that ChunkFor finds it ready for this device and does not
    // decode again.
    clip->chunkFormat_ = device;
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("sound clip file cannot be read: " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::Error("sound clip file cannot be read: " + path);
        return nullptr;
    }
    // "sounds/hit.wav" becomes a clip named "hit".
    return FromBytes(std::filesystem::path(path).stem().string(), std::move(bytes));
}

Mix_Chunk* SoundClip::ChunkFor(const MixerFormat& format) {
    // An empty chunkFormat_ differs from any format, so a clip loaded without a device is decoded
    // on the first call. The chunk returned stays the clip's own and is freed when another format
    // is asked for or the clip ends.
    if (chunkFormat_ != format) {
        chunk_.reset();
        // Recorded before the outcome is known: after a failure, later calls for this format
        // return none without decoding or logging again.
        chunkFormat_ = format;
        std::string error;
        chunk_.reset(decodeForMixer(bytes_, error));
        if (!chunk_) {
            logUndecodable(Name(), error);
        }
    }
    return chunk_.get();
}

}  // namespace Engine
