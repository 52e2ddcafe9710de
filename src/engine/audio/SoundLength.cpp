/*
 * Measures an encoded sound by decoding it from memory, with the decoder chosen by its opening
 * bytes. SDL decodes a WAV sound in one go; vorbisfile decodes an OGG sound piece by piece,
 * reading through MemoryReader's callbacks. The result holds either seconds and an empty error, or
 * no seconds and a reason, and the decoded samples are not kept.
 */
#include "engine/audio/SoundLength.h"

#include <SDL.h>

// The header's ready-made callback sets would be unused statics in every unit that includes it.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/audio/SoundFormat.h"

namespace Engine {
namespace {

SoundLength::Measured measureWav(std::span<const uint8_t> bytes) {
    if (bytes.size() > INT_MAX) {
        return {std::nullopt, "too large"};
    }
    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    // The 1 passed below has SDL close this stream whether or not the load succeeds.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(source, 1, &wave, &samples, &size)) {
        return {std::nullopt, SDL_GetError()};
    }
    // Only the byte count and the format are needed from here on, so the samples go before the
    // next early return.
    SDL_FreeWAV(samples);
    const double frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8.0 * wave.channels;
    if (frameBytes <= 0 || wave.freq <= 0) {
        return {std::nullopt, "no samples"};
    }
    // For 8-bit mono a frame is 1 byte, so 4000 bytes at 8000 Hz give 0.5 seconds.
    return {size / frameBytes / wave.freq, {}};
}

// Vorbis's reader pulls its bytes through these, from the clip's bytes in memory.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;

    // Follows fread: it returns the whole items read, fewer near the end and 0 at it. With 10
    // bytes left and 4096 items of 1 byte wanted, it copies 10 and returns 10. The subtraction
    // cannot wrap, as seek keeps `at` within the bytes.
    static size_t read(void* into, size_t size, size_t count, void* self) {
        auto& reader = *static_cast<MemoryReader*>(self);
        const std::size_t wanted = size * count;
        const std::size_t taken = std::min(wanted, reader.bytes.size() - reader.at);
        std::memcpy(into, reader.bytes.data() + reader.at, taken);
        reader.at += taken;
        return size == 0 ? 0 : taken / size;
    }

    // A target outside the bytes is refused and the position left as it was. The end itself is
    // allowed, since vorbisfile seeks there to learn the stream's size.
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(self);
        const auto size = static_cast<ogg_int64_t>(reader.bytes.size());
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at)
                                                      : size;
        const ogg_int64_t target = base + offset;
        if (target < 0 || target > size) {
            return -1;
        }
        reader.at = static_cast<std::size_t>(target);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->at); }
};

SoundLength::Measured measureOgg(std::span<const uint8_t> bytes) {
    MemoryReader reader{bytes};
    // There is no close callback, because the bytes belong to the caller and ov_clear has nothing
    // to close.
    const ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr, &MemoryReader::tell};
    OggVorbis_File file;
    // A failed open has already cleared `file`, so ov_clear is needed only after a successful one.
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        return {std::nullopt, "not an Ogg Vorbis stream"};
    }
    // Decoded to the end, as the mixer would decode it, so that a clip refused by the device is
    // refused here as well. Each link of a chained stream has a rate of its own.
    double seconds = 0.0;
    // Starts as the failure, so that breaking out on an error needs no more; only reaching the end
    // replaces it.
    SoundLength::Measured result{std::nullopt, "damaged Ogg Vorbis data"};
    for (;;) {
        float** channels = nullptr;
        int link = 0;
        const long frames = ov_read_float(&file, &channels, 4096, &link);
        if (frames == 0) {
            result = {seconds, {}};
            break;
        }
        // A hole is a gap in the data that decoding goes on after. It is a negative code, so it
        // must be told apart before the test for errors below; the gap adds no time.
        if (frames == OV_HOLE) {
            continue;
        }
        const vorbis_info* info = ov_info(&file, link);
        if (frames < 0 || !info || info->rate <= 0) {
            break;
        }
        // Added up piece by piece at each link's rate: 22050 frames at 44100 Hz, then 22050 at
        // 22050 Hz, make 0.5 + 1 = 1.5 seconds.
        seconds += static_cast<double>(frames) / static_cast<double>(info->rate);
    }
    ov_clear(&file);
    return result;
}

}  // namespace

SoundLength::Measured SoundLength::Measure(std::span<const uint8_t> bytes) {
    switch (DetectSoundFormat(bytes)) {
        case SoundFormat::Wav:
            return measureWav(bytes);
        case SoundFormat::Ogg:
            return measureOgg(bytes);
        case SoundFormat::Unknown:
            break;
    }
    return {std::nullopt, "neither a WAV nor an OGG sound"};
}

}  // namespace Engine
