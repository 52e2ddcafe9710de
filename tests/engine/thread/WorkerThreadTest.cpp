/*
 * Drives a worker thread through starting, stopping, joining, restarting and failing, with bodies
 * that block on events as a queue server would. The started event tells the test that the body is
 * running, so no check relies on sleeping. The loops are declared before the workers that use
 * them, so a worker's destructor ends its body while the events still exist.
 */
#include "engine/thread/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/thread/AutoResetEvent.h"

namespace {

using namespace std::chrono_literals;
using Engine::AutoResetEvent;
using Engine::WorkerThread;

constexpr auto kPatience = 10s;

// A body like a queue-serving loop: it wakes on its own signal and leaves once a stop is requested.
struct ServingLoop {
    AutoResetEvent wake;
    AutoResetEvent started;

    WorkerThread::Body Body() {
        return [this](const std::stop_token& stop) {
            // Without this callback a stop request would leave the loop blocked in its wait, and
            // joining would hang.
            std::stop_callback wakeOnStop(stop, [this] { wake.Set(); });
            started.Set();
            while (!stop.stop_requested()) {
                wake.WaitOne();
            }
        };
    }
};

TEST(WorkerThreadTest, RunsUntilAStopIsRequested) {
    ServingLoop loop;
    WorkerThread worker;
    EXPECT_FALSE(worker.IsRunning());
    worker.Start(loop.Body());
    ASSERT_TRUE(loop.started.WaitOne(kPatience));
    EXPECT_TRUE(worker.IsRunning());

    worker.RequestStop();
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
}

TEST(WorkerThreadTest, DestroyingTheObjectStopsAndWaitsForTheBody) {
    ServingLoop loop;
    std::atomic<bool> bodyReturned{false};
    {
        WorkerThread worker;
        worker.Start([&](const std::stop_token& stop) {
            loop.Body()(stop);
            // Set only after the inner loop has returned, so reading true after the scope closes
            // shows that the destructor waited.
            bodyReturned.store(true);
        });
        ASSERT_TRUE(loop.started.WaitOne(kPatience));
    }
    EXPECT_TRUE(bodyReturned.load());
}

TEST(WorkerThreadTest, StartsAgainOnlyAfterBeingJoined) {
    ServingLoop first;
    ServingLoop second;
    WorkerThread worker;
    worker.Start(first.Body());
    // The first body has not been joined, so a second start throws.
    EXPECT_THROW(worker.Start(first.Body()), std::logic_error);
    worker.RequestStop();
    worker.Join();

    worker.Start(second.Body());
    EXPECT_TRUE(second.started.WaitOne(kPatience));
}

TEST(WorkerThreadTest, AFailingBodyIsLoggedAndEndsTheThread) {
    std::vector<std::string> errors;
    Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    WorkerThread worker;
    worker.Start([](const std::stop_token&) { throw std::runtime_error("body broke"); });
    // No stop is requested because the throw ends the body, and joining comes before the errors
    // are read.
    worker.Join();
    Engine::Log::SetSink(previous);
    EXPECT_FALSE(worker.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("body broke"), std::string::npos);
}

}  // namespace
