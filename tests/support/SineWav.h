#pragma once

#include <cstdint>
#include <vector>

namespace TestSupport {

// A WAV file in memory: a 440 Hz sine of the given length, 16-bit mono PCM at the given rate. The
// length is exact when seconds times rate is a whole number of samples.
std::vector<uint8_t> SineWav(double seconds, int sampleRate = 8000);

}  // namespace TestSupport
