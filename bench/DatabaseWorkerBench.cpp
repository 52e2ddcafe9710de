// The database worker's cost per task: the same one-row insert run as a worker task (callback on the
// worker, and callback on the main thread delivered by frames), beside the bare insert on the calling
// thread. The difference is the worker's hand-over overhead.
#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/loop/Loop.h"
#include "engine/thread/AutoResetEvent.h"
#include "foundation/data/SQLiteAsync.h"
#include "support/TempDir.h"

namespace {

using Solvane::SQLite::SQLiteAsync;

constexpr int kTasksPerBatch = 1'000;
constexpr float kFrame = 1.0f / 60.0f;

// One table in a temporary file, tuned the same for every run so that the disk does not drown the
// figures: no fsync, journal in memory.
class Table {
public:
    Table()
        : db_((dir_ / "bench.db").string(), ::SQLite::OPEN_READWRITE | ::SQLite::OPEN_CREATE),
          insert_(prepare(db_)) {}

    void Insert(int64_t n) {
        insert_.bind(1, n);
        insert_.bind(2, "row");
        insert_.exec();
        insert_.reset();
    }

private:
    static ::SQLite::Statement prepare(::SQLite::Database& db) {
        db.exec("PRAGMA synchronous = OFF");
        db.exec("PRAGMA journal_mode = MEMORY");
        db.exec("CREATE TABLE rows (n INTEGER, label TEXT)");
        return ::SQLite::Statement(db, "INSERT INTO rows (n, label) VALUES (?, ?)");
    }

    TestSupport::TempDir dir_;
    ::SQLite::Database db_;
    ::SQLite::Statement insert_;
};

void BM_BareInsert(benchmark::State& state) {
    Table table;
    int64_t n = 0;
    for (auto _ : state) {
        table.Insert(n++);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareInsert);

// Adds a batch of inserts and waits for a marker task, which runs after all of them.
void BM_WorkerInsertWorkerCallback(benchmark::State& state) {
    Engine::Loop::BindMainThread();
    Table table;
    int64_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTasksPerBatch; ++i) {
            SQLiteAsync::AddTaskAndWorkerThreadCallback([&table, row = n++] { table.Insert(row); }, [] {},
                                                        nullptr);
        }
        auto done = std::make_shared<Engine::AutoResetEvent>();
        SQLiteAsync::AddTaskAndWorkerThreadCallback([] {}, [done] { done->Set(); }, nullptr);
        done->WaitOne(std::chrono::seconds(60));
    }
    state.SetItemsProcessed(state.iterations() * kTasksPerBatch);
}
BENCHMARK(BM_WorkerInsertWorkerCallback)->UseRealTime();

// The same with callbacks on the main thread, delivered by the frames stepped while the batch runs.
void BM_WorkerInsertMainThreadCallback(benchmark::State& state) {
    Engine::Loop::BindMainThread();
    Table table;
    int64_t n = 0;
    for (auto _ : state) {
        int delivered = 0;
        for (int i = 0; i < kTasksPerBatch; ++i) {
            SQLiteAsync::AddTaskAndMainThreadCallback([&table, row = n++] { table.Insert(row); },
                                                      [&delivered] { ++delivered; }, nullptr);
        }
        while (delivered < kTasksPerBatch) {
            Engine::Loop::Step(kFrame);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTasksPerBatch);
}
BENCHMARK(BM_WorkerInsertMainThreadCallback)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
