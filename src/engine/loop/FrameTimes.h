#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// The wall time each frame's step took, as the loop measures it (input to present, without the wait
// for the next frame): the last one for a read-out, and, once asked to keep them, every one of the run.
class FrameTimes {
public:
    struct Summary {
        std::size_t frames = 0;
        double p50Milliseconds = 0.0;
        double p99Milliseconds = 0.0;
        double longestMilliseconds = 0.0;
    };

    // Called by the loop at the end of each frame.
    static void Record(double seconds);
    static double LastMilliseconds();

    // From the next frame on, every frame's time is kept (a steady frame then appends to a list).
    static void StartKeeping();
    static const std::vector<float>& KeptMilliseconds();
    // Of the kept frames; all zero when none was kept.
    static Summary Summarize();
    // "<frames> frames: p50 <ms> ms, p99 <ms> ms, longest <ms> ms".
    static std::string Describe(const Summary& summary);
    // One line per kept frame, its time in milliseconds; false when the file cannot be written.
    static bool WriteKept(const std::string& path);
};

}  // namespace Engine
