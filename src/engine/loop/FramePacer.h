#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

// Paces the application's frames to the target frame rate (Application::TargetFrameRate, 60 when the
// platform chooses). What is left of a frame's budget is not slept away: the running transfers move on
// as their sockets wake the loop, and what other threads hand to the main thread is taken as it comes
// (the between-frames work), so that a chain of steps (an answer's exchange, its decoding on a worker,
// its rows stored on another) does not wait for a frame at each step. A request whose answer is in ends
// there too, and the work that waits for it goes on; routines still go on only inside a frame.
class FramePacer {
public:
    using Work = std::function<void()>;
    using WorkId = std::uint64_t;

    static constexpr int kDefaultFrameRate = 60;

    // The budget of one frame at the target frame rate.
    static std::chrono::steady_clock::duration FrameBudget();
    // Returns at the end of the budget of the frame that began at frameStart, having run the
    // between-frames work as the wait began and after every Wake.
    static void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart);

    // Main thread. Work added while the work runs first runs at the next wake; removed work never runs
    // again.
    static WorkId AddBetweenFramesWork(Work work);
    static void RemoveBetweenFramesWork(WorkId id);
    // Any thread: something was handed to the main thread; the wait between frames runs its work now.
    static void Wake();
};

}  // namespace Engine
