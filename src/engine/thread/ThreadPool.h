#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// A fixed set of background workers taking work items in the order they were queued. Shutdown stops
// the intake and then runs every item still queued before the workers end: queued work is never
// dropped, so an item that must not run after shutdown has to check IsShuttingDown() itself. An item
// that throws is logged and does not take its worker down.
class ThreadPool {
public:
    using WorkItem = std::function<void()>;

    // At least one worker is started, whatever the count.
    explicit ThreadPool(int workerCount);
    // The session's pool for short work items (file copies, decoding), one worker per hardware thread,
    // started on first use and shut down when the session ends.
    static ThreadPool& Shared();
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Returns false, without taking the item, once shutdown has begun.
    bool Enqueue(WorkItem item);
    // Runs what is queued, then joins the workers. Safe to call more than once and from several
    // threads; throws std::logic_error when called from one of the pool's own work items, which would
    // wait for itself.
    void Shutdown();
    bool IsShuttingDown() const { return stopping_.load(); }
    int WorkerCount() const { return static_cast<int>(workerIds_.size()); }

private:
    void RunWorker();
    bool IsOwnWorker() const;

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::deque<WorkItem> queue_;
    std::atomic<bool> stopping_{false};
    std::mutex joinMutex_;
    std::vector<std::thread> workers_;
    // Kept apart from workers_ because joining rewrites a std::thread's id while another caller reads.
    std::vector<std::thread::id> workerIds_;
};

}  // namespace Engine
