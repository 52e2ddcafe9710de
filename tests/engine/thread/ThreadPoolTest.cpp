/*
 * Checks that a pool runs its queued items on background threads, empties the queue before it
 * stops, and survives items that block, throw or misuse it. Several tests close the pool by
 * leaving its scope and read the results afterwards, since the destructor finishes the queue.
 */
#include "engine/thread/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Loop.h"
#include "engine/thread/AutoResetEvent.h"
#include "engine/thread/BackgroundThread.h"

namespace {

using namespace std::chrono_literals;
using Engine::AutoResetEvent;
using Engine::ThreadPool;

constexpr auto kPoolPatience = 10s;

TEST(ThreadPoolTest, RunsEveryItemOnBackgroundWorkers) {
    Engine::Loop::BindMainThread();
    std::atomic<int> ran{0};
    std::atomic<int> onForeignThread{0};
    {
        ThreadPool pool(4);
        EXPECT_EQ(pool.WorkerCount(), 4);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_TRUE(pool.Enqueue([&] {
                if (!Engine::BackgroundThread::IsCurrent() || Engine::Loop::IsMainThread()) {
                    onForeignThread.fetch_add(1);
                }
                ran.fetch_add(1);
            }));
        }
    }
    EXPECT_EQ(ran.load(), 1000);
    EXPECT_EQ(onForeignThread.load(), 0);
}

// The gate holds the only worker, so the 100 items are certain to be still waiting when Shutdown
// begins on the other thread.
TEST(ThreadPoolTest, ShutdownRunsWhatIsStillQueuedAndRefusesNewWork) {
    AutoResetEvent gate;
    std::atomic<int> ran{0};
    ThreadPool pool(1);
    pool.Enqueue([&] { gate.WaitOne(); });
    for (int i = 0; i < 100; ++i) {
        pool.Enqueue([&] { ran.fetch_add(1); });
    }

    std::thread stopper([&] { pool.Shutdown(); });
    // Until the pool reports that it is stopping, an item would still be accepted, so the refusal
    // can be tested only after this loop.
    while (!pool.IsShuttingDown()) {
        std::this_thread::yield();
    }
    // Adding 1000 makes a wrongly accepted item stand out: the final count would be 1100.
    EXPECT_FALSE(pool.Enqueue([&] { ran.fetch_add(1000); }));
    gate.Set();
    stopper.join();

    EXPECT_EQ(ran.load(), 100);
    // A second shutdown must do no harm, and the destructor follows it.
    pool.Shutdown();
}

TEST(ThreadPoolTest, ABlockedItemDoesNotHoldUpTheOtherWorkers) {
    AutoResetEvent gate;
    AutoResetEvent otherRan;
    ThreadPool pool(2);
    // The timed wait lets the test end even if the gate is never opened.
    pool.Enqueue([&] { gate.WaitOne(kPoolPatience); });
    pool.Enqueue([&] { otherRan.Set(); });
    EXPECT_TRUE(otherRan.WaitOne(kPoolPatience));
    gate.Set();
}

TEST(ThreadPoolTest, AFailingItemIsLoggedAndTheWorkerCarriesOn) {
    std::vector<std::string> errors;
    Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    std::atomic<bool> laterItemRan{false};
    {
        ThreadPool pool(1);
        pool.Enqueue([] { throw std::runtime_error("item broke"); });
        pool.Enqueue([&] { laterItemRan.store(true); });
    }
    // The sink refers to the local errors list, so the former one is put back before that list
    // goes away.
    Engine::Log::SetSink(previous);
    EXPECT_TRUE(laterItemRan.load());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("item broke"), std::string::npos);
}

// A worker that waited for its own pool to finish would wait for itself for ever, so Shutdown
// throws std::logic_error instead.
TEST(ThreadPoolTest, AnItemCannotShutDownItsOwnPool) {
    std::atomic<bool> refused{false};
    {
        ThreadPool pool(1);
        pool.Enqueue([&] {
            try {
                pool.Shutdown();
            } catch (const std::logic_error&) {
                refused.store(true);
            }
        });
    }
    EXPECT_TRUE(refused.load());
}

}  // namespace
