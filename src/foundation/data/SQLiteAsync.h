#pragma once

#include <any>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <utility>

#include "engine/thread/AutoResetEvent.h"
#include "engine/thread/WorkerThread.h"
#include "foundation/locator/SingletonComponent.h"

namespace Solvane::SQLite {

// The client's one database worker: tasks run one at a time, in the order they were added, on a
// dedicated background thread; their callbacks run there too or back on the main thread, as the caller
// chose. Errors of a task or of its success callback go to its error callback on the main thread.
// Tasks must not touch engine objects, and neither may worker-thread callbacks.
//
// Switching the component off ends the worker after it has run every task already queued. Tasks added
// later never run; each gets a SQLiteAsyncStoppedError instead. Main-thread callbacks wait while the
// component is off; those still waiting when it is destroyed are delivered then.
class SQLiteAsync : public Common::SingletonComponent<SQLiteAsync> {
public:
    using OnError = std::function<void(std::exception_ptr)>;

    struct TaskInfo {
        std::function<std::any()> Task;
        std::function<void(const std::any&)> Callback;
        OnError ErrorCallback;
        bool CallbacksInMainThread = false;
        std::any Result;
        std::exception_ptr Error;
    };

    // Any thread. A missing callback or error callback is skipped.
    static void AddTaskAndMainThreadCallback(std::function<void()> sqlTask, std::function<void()> callback,
                                             OnError errorCallback);
    static void AddTaskAndWorkerThreadCallback(std::function<void()> sqlTask, std::function<void()> callback,
                                               OnError errorCallback);
    static void AddTaskAndMainThreadCallback(std::function<void()> sqlTask, OnError errorCallback);
    static void AddTaskAndWorkerThreadCallback(std::function<void()> sqlTask, OnError errorCallback);
    // The task's result goes to the callback, which must be there: a missing one is reported to the error
    // callback rather than dropping the result silently.
    template <class T>
    static void AddTaskAndMainThreadCallback(std::function<T()> sqlTask, std::function<void(T)> callback,
                                             OnError errorCallback) {
        addTask(typed(std::move(sqlTask), std::move(callback), std::move(errorCallback), true));
    }
    template <class T>
    static void AddTaskAndWorkerThreadCallback(std::function<T()> sqlTask, std::function<void(T)> callback,
                                               OnError errorCallback) {
        addTask(typed(std::move(sqlTask), std::move(callback), std::move(errorCallback), false));
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class T>
    static TaskInfo typed(std::function<T()> sqlTask, std::function<void(T)> callback, OnError errorCallback,
                          bool inMainThread) {
        TaskInfo info;
        info.Task = [task = std::move(sqlTask)] { return std::any(task()); };
        info.Callback = [callback = std::move(callback)](const std::any& result) {
            callback(std::any_cast<T>(result));
        };
        info.ErrorCallback = std::move(errorCallback);
        info.CallbacksInMainThread = inMainThread;
        return info;
    }
    static TaskInfo untyped(std::function<void()> sqlTask, std::function<void()> callback,
                            OnError errorCallback, bool inMainThread);
    static void addTask(TaskInfo info);

    void enqueue(TaskInfo info);
    void workerLoop(const std::stop_token& stop);
    void runQueuedTasks();
    void runTask(TaskInfo info);
    void stopWorker();
    void callbackTasksInMainThread(bool evenWhenSwitchedOff);

    std::mutex waitLock_;
    std::deque<TaskInfo> waitQueue;
    bool workerStopped_ = false;  // under waitLock_
    std::mutex doneLock_;
    std::deque<TaskInfo> doneQueueForMainThread;
    Engine::AutoResetEvent newTaskSignal;
    Engine::AutoResetEvent closedSignal;
    Engine::WorkerThread worker_;
};

}  // namespace Solvane::SQLite
