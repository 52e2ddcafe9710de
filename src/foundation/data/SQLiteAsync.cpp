#include "foundation/data/SQLiteAsync.h"

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Session.h"
#include "engine/loop/FramePacer.h"
#include "engine/routine/Routine.h"
#include "foundation/data/SQLiteAsyncStoppedError.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Solvane::SQLite {
namespace {

// Bounds both the reaction to switching off and the cost of a missed wake-up.
constexpr auto kNewTaskWait = std::chrono::milliseconds(100);

// The main-thread callbacks' run between frames, and the worker component whose it is: a replaced
// component's end leaves its successor's run in place.
struct BetweenFramesHandOver {
    Engine::FramePacer::WorkId work = 0;
    const SQLiteAsync* owner = nullptr;
};

}  // namespace

void SQLiteAsync::AddTaskAndMainThreadCallback(std::function<void()> sqlTask, std::function<void()> callback,
                                               OnError errorCallback) {
    addTask(untyped(std::move(sqlTask), std::move(callback), std::move(errorCallback), true));
}

void SQLiteAsync::AddTaskAndWorkerThreadCallback(std::function<void()> sqlTask,
                                                 std::function<void()> callback, OnError errorCallback) {
    addTask(untyped(std::move(sqlTask), std::move(callback), std::move(errorCallback), false));
}

void SQLiteAsync::AddTaskAndMainThreadCallback(std::function<void()> sqlTask, OnError errorCallback) {
    addTask(untyped(std::move(sqlTask), nullptr, std::move(errorCallback), true));
}

void SQLiteAsync::AddTaskAndWorkerThreadCallback(std::function<void()> sqlTask, OnError errorCallback) {
    addTask(untyped(std::move(sqlTask), nullptr, std::move(errorCallback), false));
}

SQLiteAsync::TaskInfo SQLiteAsync::untyped(std::function<void()> sqlTask, std::function<void()> callback,
                                           OnError errorCallback, bool inMainThread) {
    TaskInfo info;
    info.Task = [task = std::move(sqlTask)] {
        task();
        return std::any(std::string());
    };
    info.Callback = [callback = std::move(callback)](const std::any&) {
        Brevant::Extensions::ActionExtension::SafeCall(callback);
    };
    info.ErrorCallback = std::move(errorCallback);
    info.CallbacksInMainThread = inMainThread;
    return info;
}

void SQLiteAsync::addTask(TaskInfo info) {
    Instance()->enqueue(std::move(info));
}

void SQLiteAsync::enqueue(TaskInfo info) {
    {
        std::lock_guard lock(waitLock_);
        if (!workerStopped_) {
            waitQueue.push_back(std::move(info));
            newTaskSignal.Set();
            return;
        }
    }
    info.Error = std::make_exception_ptr(SQLiteAsyncStoppedError());
    {
        std::lock_guard lock(doneLock_);
        doneQueueForMainThread.push_back(std::move(info));
    }
    Engine::FramePacer::Wake();
}

void SQLiteAsync::OnCreate() {
    SingletonComponent::OnCreate();
    // Between frames too: a chain of tasks, each added by the last one's callback (the master tables'
    // expansion), then runs as fast as the worker does rather than a task a frame.
    BetweenFramesHandOver& handOver = Engine::Session::Current().Get<BetweenFramesHandOver>();
    if (handOver.owner) {
        Engine::FramePacer::RemoveBetweenFramesWork(handOver.work);
    }
    handOver.owner = this;
    handOver.work = Engine::FramePacer::AddBetweenFramesWork([this] { callbackTasksInMainThread(false); });
    StartRoutine(std::make_shared<Engine::FunctionEnumerator>([this](std::any&) {
        callbackTasksInMainThread(false);
        return true;
    }));
    worker_.Start([this](const std::stop_token& stop) { workerLoop(stop); });
}

void SQLiteAsync::OnUpdate() {
    callbackTasksInMainThread(false);
}

void SQLiteAsync::OnLateUpdate() {
    callbackTasksInMainThread(false);
}

void SQLiteAsync::OnDisable() {
    stopWorker();
}

void SQLiteAsync::OnDestroy() {
    if (BetweenFramesHandOver& handOver = Engine::Session::Current().Get<BetweenFramesHandOver>();
        handOver.owner == this) {
        Engine::FramePacer::RemoveBetweenFramesWork(handOver.work);
        handOver.owner = nullptr;
    }
    stopWorker();
    // Nothing is switched on again after this: what still waits for the main thread is delivered now.
    callbackTasksInMainThread(true);
}

void SQLiteAsync::stopWorker() {
    closedSignal.Set();
    newTaskSignal.Set();
    worker_.Join();
}

void SQLiteAsync::workerLoop(const std::stop_token& stop) {
    while (!stop.stop_requested() && !closedSignal.WaitOne(std::chrono::steady_clock::duration::zero())) {
        if (newTaskSignal.WaitOne(kNewTaskWait)) {
            runQueuedTasks();
        }
    }
    // Whatever was queued before the switch-off still runs; from here on tasks are refused.
    {
        std::lock_guard lock(waitLock_);
        workerStopped_ = true;
    }
    runQueuedTasks();
}

void SQLiteAsync::runQueuedTasks() {
    for (;;) {
        TaskInfo info;
        {
            std::lock_guard lock(waitLock_);
            if (waitQueue.empty()) {
                return;
            }
            info = std::move(waitQueue.front());
            waitQueue.pop_front();
        }
        runTask(std::move(info));
    }
}

void SQLiteAsync::runTask(TaskInfo info) {
    try {
        info.Result = info.Task();
    } catch (...) {
        info.Error = std::current_exception();
    }
    if (!info.CallbacksInMainThread) {
        if (!info.Error && info.Callback) {
            try {
                info.Callback(info.Result);
            } catch (...) {
                info.Error = std::current_exception();
            }
        }
        if (!info.Error) {
            return;
        }
    }
    {
        std::lock_guard lock(doneLock_);
        doneQueueForMainThread.push_back(std::move(info));
    }
    Engine::FramePacer::Wake();
}

void SQLiteAsync::callbackTasksInMainThread(bool evenWhenSwitchedOff) {
    // Empties the queue, entries added meanwhile included.
    while (evenWhenSwitchedOff || IsActiveAndEnabled()) {
        TaskInfo info;
        {
            std::lock_guard lock(doneLock_);
            if (doneQueueForMainThread.empty()) {
                return;
            }
            info = std::move(doneQueueForMainThread.front());
            doneQueueForMainThread.pop_front();
        }
        if (!info.Error) {
            if (!info.Callback) {
                continue;
            }
            try {
                info.Callback(info.Result);
                continue;
            } catch (...) {
                info.Error = std::current_exception();
            }
        }
        if (!info.ErrorCallback) {
            continue;
        }
        // A failing error callback ends this drain; the next drain delivers the rest. The last drain, at
        // destruction, has no next one and goes on.
        try {
            info.ErrorCallback(info.Error);
        } catch (...) {
            Debug::LogException(std::current_exception());
            if (!evenWhenSwitchedOff) {
                return;
            }
        }
    }
}

}  // namespace Solvane::SQLite
