/*
 * Assembles a WAV file in a byte vector: a 44-byte header, then the samples, with every number
 * stored low byte first.
 */
#include "support/SineWav.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace TestSupport {
namespace {

void putText(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Writes the lowest byte first: 8000 is 0x1F40, so with two bytes it becomes 40 1F.
void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<uint8_t> SineWav(double seconds, int sampleRate) {
    const auto samples = static_cast<uint32_t>(std::lround(seconds * sampleRate));
    // Two bytes a sample: 0.5 seconds at 8000 Hz gives 4000 samples and 8000 bytes.
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> wav;
    putText(wav, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the header counts for 44 - 8 = 36.
    putLittleEndian(wav, 36 + dataBytes, 4);
    putText(wav, "WAVEfmt ");
    putLittleEndian(wav, 16, 4);  // size of the format block
    putLittleEndian(wav, 1, 2);   // PCM
    putLittleEndian(wav, 1, 2);   // mono
    putLittleEndian(wav, static_cast<uint32_t>(sampleRate), 4);
    putLittleEndian(wav, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    putLittleEndian(wav, 2, 2);                                      // bytes per frame
    putLittleEndian(wav, 16, 2);                                     // bits per sample
    putText(wav, "data");
    putLittleEndian(wav, dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        const double phase = 2.0 * std::numbers::pi * 440.0 * i / sampleRate;
        // The peak of 12000 is well within the 16-bit limit of 32767, so the cast loses nothing.
        const auto sample = static_cast<int16_t>(std::lround(12000.0 * std::sin(phase)));
        // Going through the unsigned type keeps the two's complement bits: -1 becomes 0xFFFF.
        putLittleEndian(wav, static_cast<uint16_t>(sample), 2);
    }
    return wav;
}

}  // namespace TestSupport
