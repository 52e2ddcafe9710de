#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// What one frame of the play is measured by. The play takes it once at the frame's start and hands
// it down, so that every timer, tween and view stepped in that frame moves by the same time and a
// replayed play repeats its steps exactly.
struct FrameTime {
    float delta = 0.0f;          // scaled seconds of the frame
    float unscaledDelta = 0.0f;  // seconds of the frame at any time scale; 0 in a frame that only waits
    double scaledTime = 0.0;     // scaled seconds since start, this frame included
    double realtime = 0.0;       // seconds since start at any time scale
    int64_t frame = 0;           // the frame's number

    // The frame that runs. The engine's pieces that step the play themselves (a component's step, a
    // routine) start from it and hand it on; nothing of the play reads the engine's clock but this.
    static const FrameTime& Current();
};

}  // namespace Brevant::Scenes::Puzzle
