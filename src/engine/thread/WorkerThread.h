#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace Engine {

// One background thread that runs a single long body, such as a queue-serving loop. The body gets a
// stop token and is expected to return soon after a stop is requested; destroying the object requests
// the stop and waits for the body. A body that throws is logged and the thread ends.
class WorkerThread {
public:
    using Body = std::function<void(const std::stop_token&)>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Throws std::logic_error while an earlier start has not been joined. Start, stop and join belong to
    // the owner; only IsRunning may be read from other threads.
    void Start(Body body);
    void RequestStop();
    // Waits for the body to return; does nothing when the thread was never started or already joined.
    void Join();
    // True from Start until the body has returned.
    bool IsRunning() const { return running_.load(); }

private:
    std::atomic<bool> running_{false};
    std::jthread thread_;
};

}  // namespace Engine
