/*
 * Worker threads sleep on one condition variable until an item is queued or a stop is set, then
 * take the oldest item under mutex_ and run it with the mutex released. The stop flag is set under
 * the same mutex, and joinMutex_ lets one caller at a time join the workers.
 */
#include "engine/thread/ThreadPool.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/thread/BackgroundThread.h"

namespace Engine {
namespace {

void runGuarded(const ThreadPool::WorkItem& item) {
    try {
        item();
    } catch (const std::exception& e) {
        Log::Error(std::string("thread pool work item failed: ") + e.what());
    } catch (...) {
        Log::Error("thread pool work item failed with an unknown error");
    }
}

}  // namespace

ThreadPool::ThreadPool(int workerCount) {
    // hardware_concurrency() may return 0, which would leave queued items with no worker to run
    // them.
    int count = std::max(1, workerCount);
    workers_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        workers_.emplace_back([this] { RunWorker(); });
        workerIds_.push_back(workers_.back().get_id());
    }
}

namespace {

// The session's pool. Its end runs what is queued and joins the workers while the pool can still be
// found, so a work item that reaches Shared() then is told the pool is shutting down.
struct SharedPool {
    static constexpr SessionStage kSessionStage = SessionStage::Workers;
    ThreadPool pool{static_cast<int>(std::thread::hardware_concurrency())};
    void OnSessionEnd() { pool.Shutdown(); }
};

}  // namespace

ThreadPool& ThreadPool::Shared() {
    return Session::Current().Get<SharedPool>().pool;
}

ThreadPool::~ThreadPool() {
    Shutdown();
}

bool ThreadPool::Enqueue(WorkItem item) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_.load()) {
            return false;
        }
        queue_.push_back(std::move(item));
    }
    workAvailable_.notify_one();
    return true;
}

void ThreadPool::Shutdown() {
    if (IsOwnWorker()) {
        throw std::logic_error("a thread pool cannot be shut down from its own work item");
    }
    {
        std::lock_guard lock(mutex_);
        // Setting this under the mutex keeps a worker that has just tested its wait condition from
        // going to sleep after the notification and missing it.
        stopping_.store(true);
    }
    workAvailable_.notify_all();
    // A second caller waits here until the first has joined every worker, then finds none
    // joinable, so neither returns while items are still running.
    std::lock_guard joinLock(joinMutex_);
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void ThreadPool::RunWorker() {
    BackgroundThread::MarkCurrent();
    for (;;) {
        WorkItem item;
        {
            std::unique_lock lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            // Waking to an empty queue means the pool is stopping; while items remain, they are
            // still taken.
            if (queue_.empty()) {
                return;
            }
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        runGuarded(item);
    }
}

bool ThreadPool::IsOwnWorker() const {
    auto self = std::this_thread::get_id();
    return std::find(workerIds_.begin(), workerIds_.end(), self) != workerIds_.end();
}

}  // namespace Engine
