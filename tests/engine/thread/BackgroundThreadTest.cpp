/*
 * Checks which threads carry the background mark: those of ThreadPool and WorkerThread do, while
 * the main thread and a plain std::thread do not unless they mark themselves.
 */
#include "engine/thread/BackgroundThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stop_token>
#include <thread>

#include "engine/loop/Loop.h"
#include "engine/thread/ThreadPool.h"
#include "engine/thread/WorkerThread.h"

namespace {

using Engine::BackgroundThread;

TEST(BackgroundThreadTest, OnlyTheEnginesWorkersAreBackgroundThreads) {
    Engine::Loop::BindMainThread();
    EXPECT_FALSE(BackgroundThread::IsCurrent());

    // Starts as the opposite of the expected answer, as the other flags do, so the test also fails
    // if the thread never ran.
    std::atomic<bool> plainThread{true};
    std::thread([&] { plainThread.store(BackgroundThread::IsCurrent()); }).join();
    EXPECT_FALSE(plainThread.load());

    // Declared outside the block because the item writes to it from the worker; it is read after
    // the pool's destructor has let the queue finish.
    std::atomic<bool> poolWorker{false};
    {
        Engine::ThreadPool pool(1);
        pool.Enqueue([&] { poolWorker.store(BackgroundThread::IsCurrent()); });
    }
    EXPECT_TRUE(poolWorker.load());

    std::atomic<bool> longRunningWorker{false};
    {
        Engine::WorkerThread worker;
        worker.Start([&](const std::stop_token&) { longRunningWorker.store(BackgroundThread::IsCurrent()); });
    }
    EXPECT_TRUE(longRunningWorker.load());

    EXPECT_FALSE(BackgroundThread::IsCurrent());
    EXPECT_TRUE(Engine::Loop::IsMainThread());
}

// The mark belongs to one thread, so the main thread must still be unmarked afterwards.
TEST(BackgroundThreadTest, MarkingAThreadLeavesTheOthersAlone) {
    std::atomic<bool> marked{false};
    std::thread([&] {
        BackgroundThread::MarkCurrent();
        marked.store(BackgroundThread::IsCurrent());
    }).join();
    EXPECT_TRUE(marked.load());
    EXPECT_FALSE(BackgroundThread::IsCurrent());
}

}  // namespace
