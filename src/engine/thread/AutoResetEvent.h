#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Engine {

// A signal that lets exactly one waiter through per Set and then closes again by itself. A Set with
// nobody waiting stays pending until the next wait takes it; Sets that pile up before any wait count as
// one, so a waiter that loops must re-check its own state (a queue, a flag) after waking.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initiallySet = false) : signalled_(initiallySet) {}
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void Set();
    void Reset();
    // Blocks until the event is set and takes the signal.
    void WaitOne();
    // Returns whether the signal was taken before the time ran out. A zero timeout only tests (and
    // takes) a pending signal.
    bool WaitOne(std::chrono::steady_clock::duration timeout);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_;
};

}  // namespace Engine
