#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// The one generator of every draw that decides a play, so that a play's sequence depends only on its
// seed and its inputs. Seeded from the server clock's whole second, so two plays started in the same
// server second draw the same sequence; presentation-only randomness uses the engine's generator.
// Main thread only.
class XORShiftRandom {
public:
    // The state from the server-corrected clock's Unix seconds, low 32 bits; 0 becomes 1, since a zero
    // state would stay zero.
    static void SetSeed();
    // In [min, max): one step of the state scaled to the width in single precision, as the balance
    // was tuned. Seeds first when nothing has seeded the state yet.
    static int32_t GetRandom(int32_t min, int32_t max);
    // The current state.
    static uint32_t seed();
};

}  // namespace Brevant::Scenes::Puzzle
