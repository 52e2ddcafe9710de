/*
 * Exercises the queue that runs database tasks one after another on a single worker and reports
 * back on the worker or on the main thread. A task's worker callback runs straight after it.
 * Main-thread callbacks and errors are collected and delivered when a frame runs or while the loop
 * waits for the next one. The tests write rows to a temporary database and keep a journal of what
 * ran on which thread, then let the queue run empty and compare both. The last test switches the
 * worker off and destroys it.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/Time.h"
#include "engine/thread/AutoResetEvent.h"
#include "engine/thread/BackgroundThread.h"
#include "foundation/FoundationFixture.h"
#include "foundation/data/SQLiteAsync.h"
#include "foundation/data/SQLiteAsyncStoppedError.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Solvane::SQLite::SQLiteAsync;

// An exception_ptr can only be read by throwing it again. Something not derived from
// std::exception would leave this function.
std::string workerErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// What the worker and the main thread did, in the order they did it.
class Journal {
public:
    void Add(const std::string& entry) {
        std::lock_guard lock(mutex_);
        // The thread mark is taken from whichever thread makes the call, so the journal shows both
        // order and place. The lock is needed because the worker and the main thread both add
        // entries.
        entries_.push_back(entry + (Engine::BackgroundThread::IsCurrent() ? "@worker" : "@main"));
    }
    // Returns a copy made under the lock, so a test can compare it while the worker goes on
    // adding.
    std::vector<std::string> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

class DatabaseWorkerTest : public FoundationTests::FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        ::SQLite::Database db(path(), ::SQLite::OPEN_READWRITE | ::SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE rows (id INTEGER PRIMARY KEY AUTOINCREMENT, label TEXT)");
    }

    std::string path() const { return (dir_ / "worker.db").string(); }

    std::function<void()> insert(const std::string& label) const {
        // Path and label are copied into the closure because it runs later on the worker. Each run
        // opens its own connection, so none is shared between threads.
        return [file = path(), label] {
            ::SQLite::Database db(file, ::SQLite::OPEN_READWRITE);
            ::SQLite::Statement statement(db, "INSERT INTO rows (label) VALUES (?)");
            statement.bind(1, label);
            statement.exec();
        };
    }

    std::vector<std::string> storedLabels() const {
        ::SQLite::Database db(path(), ::SQLite::OPEN_READONLY);
        ::SQLite::Statement query(db, "SELECT label FROM rows ORDER BY id");
        std::vector<std::string> labels;
        while (query.executeStep()) {
            labels.push_back(query.getColumn(0).getString());
        }
        return labels;
    }

    // Waits for the worker to get through everything added so far, then lets one frame deliver the
    // main-thread callbacks. Tasks run in order, so a marker's worker callback comes after all of them.
    void finishQueuedWork() {
        // Shared with the marker's callback, so the event still exists if the wait below times out
        // and the marker runs afterwards.
        auto done = std::make_shared<Engine::AutoResetEvent>();
        SQLiteAsync::AddTaskAndWorkerThreadCallback([] {}, [done] { done->Set(); }, nullptr);
        ASSERT_TRUE(done->WaitOne(std::chrono::seconds(10))) << "the worker did not get through its queue";
        Frames(1);
    }

    TestSupport::TempDir dir_;
    Journal journal_;
};

TEST_F(DatabaseWorkerTest, TasksRunStrictlyInOrderAndEachWaitsForThePreviousWorkerCallback) {
    for (int i = 0; i < 30; ++i) {
        std::string label = "row" + std::to_string(i);
        auto write = insert(label);
        // The order expected is task row0, callback row0, task row1, callback row1 and so on. A
        // worker that started the next task before the callback would mix these up.
        SQLiteAsync::AddTaskAndWorkerThreadCallback(
            [this, write, label] {
                write();
                journal_.Add("task " + label);
            },
            [this, label] { journal_.Add("callback " + label); }, nullptr);
    }
    finishQueuedWork();

    std::vector<std::string> expected;
    std::vector<std::string> labels;
    for (int i = 0; i < 30; ++i) {
        std::string label = "row" + std::to_string(i);
        expected.push_back("task " + label + "@worker");
        expected.push_back("callback " + label + "@worker");
        labels.push_back(label);
    }
    EXPECT_EQ(journal_.Entries(), expected);
    EXPECT_EQ(storedLabels(), labels);
}

// A chain of tasks, each added by the main-thread callback of the one before, as the master tables'
// expansion runs: while the application's loop waits between frames the callbacks come as the worker
// ends each task, so the chain needs no frame at all, where it used to take one a task.
TEST_F(DatabaseWorkerTest, AChainOfMainThreadCallbacksGoesOnBetweenFrames) {
    constexpr int kChain = 5;
    // Four frames a second leave up to a quarter of a second between frames, enough waiting time
    // for the worker to end tasks and for their callbacks to run in it.
    Engine::Application::SetTargetFrameRate(4);
    // A std::function, because the callback has to call it by name to add the next link. It is
    // captured by reference and must live until the chain ends, which the wait loop below sees to.
    std::function<void(int)> addTask = [&](int i) {
        SQLiteAsync::AddTaskAndMainThreadCallback(insert("link" + std::to_string(i)), [&, i] {
            journal_.Add("callback " + std::to_string(i));
            if (i + 1 < kChain) {
                addTask(i + 1);
            }
        }, nullptr);
    };
    addTask(0);
    const std::int64_t frame = Engine::Time::FrameCount();
    // The limit of 40 waits lets a stuck chain end in failed expectations instead of hanging the
    // test.
    for (int wait = 0; wait < 40 && journal_.Entries().size() < kChain; ++wait) {
        Engine::FramePacer::WaitForNextFrame(std::chrono::steady_clock::now());
    }
    // The count has not moved, so the five callbacks all came from inside the waits and none from
    // a frame.
    EXPECT_EQ(Engine::Time::FrameCount(), frame);
    std::vector<std::string> expected;
    for (int i = 0; i < kChain; ++i) {
        expected.push_back("callback " + std::to_string(i) + "@main");
    }
    EXPECT_EQ(journal_.Entries(), expected);
    EXPECT_EQ(storedLabels().size(), static_cast<std::size_t>(kChain));
}

TEST_F(DatabaseWorkerTest, TasksFromSeveralThreadsNeverOverlap) {
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> ran{0};
    SQLiteAsync::Instance();  // made on the main thread, as start-up does
    std::vector<std::thread> adders;
    adders.reserve(4);
    for (int t = 0; t < 4; ++t) {
        adders.emplace_back([&, t] {
            // Marks the adding threads as background threads, so that the queue is filled from
            // threads other than the main one.
            Engine::BackgroundThread::MarkCurrent();
            for (int i = 0; i < 25; ++i) {
                auto write = insert(std::to_string(t) + ":" + std::to_string(i));
                SQLiteAsync::AddTaskAndMainThreadCallback(
                    [&, write] {
                        // fetch_add returns the count before the addition. A task that runs alone
                        // sees 0; a second one running at the same time would see 1 and be counted
                        // as an overlap.
                        overlaps += running.fetch_add(1) == 0 ? 0 : 1;
                        write();
                        running.fetch_sub(1);
                    },
                    [&] { ++ran; }, nullptr);
            }
        });
    }
    // Joining first puts the marker of finishQueuedWork behind all 4 * 25 = 100 tasks.
    for (auto& adder : adders) {
        adder.join();
    }
    finishQueuedWork();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(ran.load(), 100);
    EXPECT_EQ(storedLabels().size(), 100u);
}

TEST_F(DatabaseWorkerTest, MainThreadCallbacksWaitForTheNextFrame) {
    std::atomic<bool> taskRan{false};
    SQLiteAsync::AddTaskAndMainThreadCallback([&] { taskRan = true; }, [this] { journal_.Add("callback"); },
                                              nullptr);
    // The helper finishQueuedWork would run a frame, so the marker is added by hand here. The main
    // thread blocks on the event and not in the frame pacer, which leaves the callback nowhere to
    // run. Since the marker stands behind the task, the task is known to have run.
    auto done = std::make_shared<Engine::AutoResetEvent>();
    SQLiteAsync::AddTaskAndWorkerThreadCallback([] {}, [done] { done->Set(); }, nullptr);
    ASSERT_TRUE(done->WaitOne(std::chrono::seconds(10)));
    EXPECT_TRUE(taskRan.load());
    EXPECT_TRUE(journal_.Entries().empty()) << "main-thread callbacks wait for a frame";
    Frames(1);
    EXPECT_EQ(journal_.Entries(), (std::vector<std::string>{"callback@main"}));
}

TEST_F(DatabaseWorkerTest, ErrorsReachTheErrorCallbackOnTheMainThread) {
    struct Case {
        const char* name;
        bool inMainThread;
        bool taskThrows;
        bool callbackThrows;
    };
    const std::vector<Case> cases{
        {"worker task", false, true, false},
        {"worker callback", false, false, true},
        {"main task", true, true, false},
        {"main callback", true, false, true},
    };
    // The closures hold references to the elements of cases, which stay valid because the vector
    // outlives finishQueuedWork.
    for (const Case& c : cases) {
        std::function<void()> task = [&c] {
            if (c.taskThrows) {
                throw std::runtime_error(std::string(c.name) + " failed");
            }
        };
        std::function<void()> callback = [this, &c] {
            journal_.Add(std::string("callback ") + c.name);
            if (c.callbackThrows) {
                throw std::runtime_error(std::string(c.name) + " failed");
            }
        };
        auto onError = [this](const std::exception_ptr& error) {
            journal_.Add("error " + workerErrorText(error));
        };
        if (c.inMainThread) {
            SQLiteAsync::AddTaskAndMainThreadCallback(task, callback, onError);
        } else {
            SQLiteAsync::AddTaskAndWorkerThreadCallback(task, callback, onError);
        }
    }
    finishQueuedWork();
    // The worker callback comes first because it runs at once, while errors wait for the frame
    // even when they arose earlier on the worker. A failed task skips its callback, so "worker
    // task" and "main task" leave only an error. A failing callback leaves its own entry and then
    // the error.
    EXPECT_EQ(journal_.Entries(), (std::vector<std::string>{
                                      "callback worker callback@worker",
                                      "error worker task failed@main",
                                      "error worker callback failed@main",
                                      "error main task failed@main",
                                      "callback main callback@main",
                                      "error main callback failed@main",
                                  }));
}

TEST_F(DatabaseWorkerTest, TypedTasksHandTheirResultOnAndAMissingCallbackIsAnError) {
    std::vector<int> results;
    std::vector<std::string> errors;
    // The result lists need no lock, since callbacks and errors of these tasks are delivered on
    // the main thread.
    SQLiteAsync::AddTaskAndMainThreadCallback<int>([] { return 42; },
                                                   [&](int value) { results.push_back(value); }, nullptr);
    SQLiteAsync::AddTaskAndMainThreadCallback<int>(
        [] { return 1; }, nullptr, [&](const std::exception_ptr&) { errors.push_back("main"); });
    SQLiteAsync::AddTaskAndWorkerThreadCallback<int>(
        [] { return 2; }, nullptr, [&](const std::exception_ptr&) { errors.push_back("worker"); });
    // Without a result there is nothing to hand on, so a null callback is accepted here and "x"
    // must not appear.
    SQLiteAsync::AddTaskAndMainThreadCallback([] {}, nullptr,
                                              [&](const std::exception_ptr&) { errors.push_back("x"); });
    finishQueuedWork();
    EXPECT_EQ(results, (std::vector<int>{42}));
    EXPECT_EQ(errors, (std::vector<std::string>{"main", "worker"})) << "only the typed tasks need a callback";
}

TEST_F(DatabaseWorkerTest, AFailingErrorCallbackEndsOneDrainOnly) {
    // The capture has to be in place before the tasks are added, so that the errors raised during
    // delivery are counted.
    TestSupport::LogCapture log;
    int delivered = 0;
    for (int i = 0; i < 3; ++i) {
        SQLiteAsync::AddTaskAndMainThreadCallback([] { throw std::runtime_error("task failed"); },
                                                  [&](const std::exception_ptr&) {
                                                      ++delivered;
                                                      throw std::runtime_error("error callback failed");
                                                  });
    }
    finishQueuedWork();
    // An error callback that throws ends the drain it is called from. What is still queued is
    // taken by a later drain, so the three deliveries all arrive and each throw is logged once.
    Frames(1);
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(DatabaseWorkerTest, SwitchingOffRunsWhatIsQueuedAndRefusesTheRestWithAnError) {
    // The reference is kept so that the same worker can be switched off and then destroyed below.
    Engine::Ref<SQLiteAsync> worker = SQLiteAsync::Instance();
    for (int i = 0; i < 5; ++i) {
        SQLiteAsync::AddTaskAndMainThreadCallback(
            insert("before" + std::to_string(i)), [this] { journal_.Add("stored"); }, nullptr);
    }
    // Returns only after the queue has been worked through, which is why the five rows can be read
    // directly after it without any waiting.
    worker->SetEnabled(false);
    EXPECT_EQ(storedLabels().size(), 5u) << "tasks queued before the switch-off are not dropped";

    std::vector<std::string> refused;
    SQLiteAsync::AddTaskAndMainThreadCallback(
        insert("after"), [this] { journal_.Add("ran after"); },
        [&](const std::exception_ptr& error) {
            // Rethrown to check the type: only a SQLiteAsyncStoppedError counts as a refusal.
            try {
                std::rethrow_exception(error);
            } catch (const Solvane::SQLite::SQLiteAsyncStoppedError&) {
                refused.emplace_back("after");
            }
        });
    // Neither the five finished callbacks nor the refusal is delivered in these frames; they are
    // held, not lost.
    Frames(3);
    EXPECT_TRUE(journal_.Entries().empty()) << "main-thread callbacks wait while switched off";
    EXPECT_TRUE(refused.empty());

    // Destroying the worker releases what was held, and one frame delivers it: five times "stored"
    // and one refusal. The row count stays at 5, so the refused task never ran.
    Engine::Destroy(worker);
    Frames(1);
    EXPECT_EQ(journal_.Entries(), std::vector<std::string>(5, "stored@main"));
    EXPECT_EQ(refused, (std::vector<std::string>{"after"}));
    EXPECT_EQ(storedLabels().size(), 5u);
}

}  // namespace
