#pragma once

#include <functional>
#include <thread>

#include "engine/thread/BackgroundThread.h"

namespace FoundationTests {

// Makes a thread the test starts count as one of the engine's background workers.
inline void MarkBackgroundThread() {
    Engine::BackgroundThread::MarkCurrent();
}

// Runs `work` on a background thread and waits for it to end.
inline void OnBackgroundThread(const std::function<void()>& work) {
    std::thread worker([&work] {
        MarkBackgroundThread();
        work();
    });
    worker.join();
}

}  // namespace FoundationTests
