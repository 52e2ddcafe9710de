// A first start's master pass over the sample tables: every registered table downloaded (its sample
// file decoded off the main thread, as an answer is), stored in place of its rows on the database
// worker, then every table expanded, with frames at 60 Hz paced as the application's loop paces them
// (FramePacer, which takes the workers' results between frames): the frames the pass took and the main
// thread's time per frame. At 60 Hz a pass still waits a frame per table, for its download routine's
// check, so it runs again with frames back to back, whose wall time is the work's own. Beside it, in
// the same run: the same pass whose downloads are decoded but not stored, and a raw SQLite bulk insert
// and read of the same rows by hand, so that storing and expanding (the first minus the second, back
// to back) can be held against the bare database work (the third).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/data/SQLiteAsync.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/records/MsgPackSerializer.h"
#include "storage/master/IMasterDataHost.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterTableList.h"
#include "storage/records/LocalDBManager.h"
#include "support/TempDir.h"

namespace {

using Brevant::Core::Manager::IMasterDataHost;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Core::Manager::MasterDBManager;
using Brevant::Data::TypeMap::MasterData::MasterRowNameOf;
using Brevant::Data::TypeMap::MasterData::RegisteredMasterTables;
using Clock = std::chrono::steady_clock;

constexpr auto kPassLimit = std::chrono::minutes(2);

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample file of every registered table, by row name, read once.
const std::map<std::string, std::vector<std::uint8_t>>& sampleTables() {
    static const std::map<std::string, std::vector<std::uint8_t>> tables = [] {
        std::map<std::string, std::vector<std::uint8_t>> files;
        RegisteredMasterTables::ForEach([&]<class Table>() {
            const std::string name = MasterRowNameOf<Table>();
            files.emplace(
                name, readFile(std::filesystem::path(BREVANT_CONTENT_DIR) / "master" / (name + ".msgpack")));
        });
        return files;
    }();
    return tables;
}

// The server of the bench: every registered table listed, each download its sample file, decoded and
// (when storing) stored in one task of the database worker.
class SampleHost : public IMasterDataHost {
public:
    explicit SampleHost(bool store) {
        std::int32_t id = 0;
        RegisteredMasterTables::ForEach([&]<class Table>() {
            using Row = typename Table::Rows::value_type;
            Version version;
            version.masterTableVersionMstId = ++id;
            version.tableName = MasterRowNameOf<Table>();
            version.checksum = 1;
            versions.push_back(version);
            const std::vector<std::uint8_t>* bytes = &sampleTables().at(version.tableName);
            downloads.emplace(typeid(Table), [bytes, store](OnStored onStored) {
                Solvane::SQLite::SQLiteAsync::AddTaskAndWorkerThreadCallback(
                    [bytes, store, onStored] {
                        std::vector<Row> rows =
                            Solvane::Http::MsgPackSerializer::Unpack<std::vector<Row>>(*bytes);
                        if (store) {
                            LocalDBManager::ReplaceTable(rows);
                        }
                        benchmark::DoNotOptimize(rows.data());
                        onStored(true);
                    },
                    [onStored](const std::exception_ptr&) { onStored(false); });
            });
        });
    }

    void CheckVersions(OnVersions onSuccess, Action) override { onSuccess(versions); }
    void Download(std::type_index table, std::string, OnStored onStored) override {
        downloads.at(table)(std::move(onStored));
    }
    bool IsVersionUp(const Version&) override { return true; }
    void WriteVersion(const Version&) override {}
    void ApplyMasterVersion() override {}
    void ResetMasterVersion() override {}

private:
    std::vector<Version> versions;
    std::map<std::type_index, std::function<void(OnStored)>> downloads;
};

// A fresh device with every table's file there and empty, in a session of its own.
class Device {
public:
    explicit Device(bool store) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        Solvane::Common::DefaultContainer::Bind<IMasterDataHost>(std::make_shared<SampleHost>(store));
        RegisteredMasterTables::ForEach(
            []<class Table>() { LocalDBManager::RecreateTable<typename Table::Rows::value_type>(true); });
    }

private:
    TestSupport::TempDir dir_{"brevant-bench-first-start"};
    Engine::Session session_;
};

struct PassFigures {
    int frames = 0;
    Clock::duration mainThread{};
    Clock::duration worstFrame{};
    bool success = false;
};

// One pass, each frame stepped at its 60 Hz tick by the frame pacer, or at once after the last one when
// not paced, so that the wall time is the work's alone; the main thread's time is the frames' own.
PassFigures runPass(bool paced) {
    PassFigures figures;
    bool finished = false;
    const Clock::time_point start = Clock::now();
    MasterDBManager::Instance().Ready([&](bool success) {
        finished = true;
        figures.success = success;
    });
    figures.mainThread = Clock::now() - start;
    Clock::time_point frameStart = start;
    while (!finished && Clock::now() - start < kPassLimit) {
        if (paced) {
            Engine::FramePacer::WaitForNextFrame(frameStart);
        }
        frameStart = Clock::now();
        Engine::Loop::StepFrames(1, 1.0F / 60.0F);
        const Clock::duration spent = Clock::now() - frameStart;
        figures.mainThread += spent;
        figures.worstFrame = std::max(figures.worstFrame, spent);
        ++figures.frames;
    }
    return figures;
}

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Argument 1: frames at 60 Hz, as the loading screen steps them; 0: frames back to back.
void firstStart(benchmark::State& state, bool store) {
    sampleTables();
    PassFigures total;
    for (auto _ : state) {
        Device device(store);
        const Clock::time_point start = Clock::now();
        const PassFigures pass = runPass(state.range(0) == 1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!pass.success) {
            state.SkipWithError("the pass failed");
            break;
        }
        total.frames += pass.frames;
        total.mainThread += pass.mainThread;
        total.worstFrame = std::max(total.worstFrame, pass.worstFrame);
    }
    state.counters["frames_60hz"] = benchmark::Counter(total.frames, benchmark::Counter::kAvgIterations);
    state.counters["main_ms_per_frame"] = milliseconds(total.mainThread) / std::max(total.frames, 1);
    state.counters["main_ms_worst_frame"] = milliseconds(total.worstFrame);
}

void BM_FirstStartMasterPass(benchmark::State& state) {
    firstStart(state, true);
}
BENCHMARK(BM_FirstStartMasterPass)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The same pass, its downloads decoded and dropped: the frames, decoding and expansion of empty tables.
void BM_FirstStartDownloadsWithoutStoring(benchmark::State& state) {
    firstStart(state, false);
}
BENCHMARK(BM_FirstStartDownloadsWithoutStoring)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Baseline: each table's rows, unpacked beforehand, inserted by hand into a fresh table of their keys in
// a file of its own, in one transaction of prepared statements, and read back whole.
struct RawTable {
    std::string name;
    msgpack::object_handle rows;
};

void bindValue(SQLite::Statement& insert, int column, const msgpack::object& value) {
    switch (value.type) {
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            insert.bind(column, value.as<std::int64_t>());
            break;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            insert.bind(column, value.as<double>());
            break;
        case msgpack::type::BOOLEAN:
            insert.bind(column, value.via.boolean ? 1 : 0);
            break;
        case msgpack::type::STR:
            insert.bindNoCopy(column, value.via.str.ptr, static_cast<int>(value.via.str.size));
            break;
        case msgpack::type::NIL:
            insert.bind(column);
            break;
        default: {
            msgpack::sbuffer packed;
            msgpack::pack(packed, value);
            insert.bind(column, packed.data(), static_cast<int>(packed.size()));
            break;
        }
    }
}

void rawStore(SQLite::Database& db, const RawTable& table) {
    const msgpack::object& rows = table.rows.get();
    const msgpack::object_map& first = rows.via.array.ptr[0].via.map;
    std::string columns;
    std::string marks;
    for (std::uint32_t i = 0; i < first.size; ++i) {
        columns += (i ? ",\"" : "\"") + first.ptr[i].key.as<std::string>() + "\"";
        marks += i ? ",?" : "?";
    }
    const std::string quoted = "\"" + table.name + "\"";
    db.exec("drop table if exists " + quoted);
    db.exec("create table " + quoted + "(" + columns + ")");
    SQLite::Statement insert(db, "insert into " + quoted + "(" + columns + ") values (" + marks + ")");
    for (std::uint32_t r = 0; r < rows.via.array.size; ++r) {
        const msgpack::object_map& row = rows.via.array.ptr[r].via.map;
        for (std::uint32_t i = 0; i < std::min(row.size, first.size); ++i) {
            bindValue(insert, static_cast<int>(i) + 1, row.ptr[i].val);
        }
        insert.exec();
        insert.reset();
    }
}

std::int64_t rawRead(SQLite::Database& db, const RawTable& table) {
    SQLite::Statement query(db, "select * from \"" + table.name + "\" order by rowid");
    std::int64_t touched = 0;
    while (query.executeStep()) {
        for (int i = 0; i < query.getColumnCount(); ++i) {
            const SQLite::Column column = query.getColumn(i);
            touched +=
                column.isText() ? static_cast<std::int64_t>(column.getString().size()) : column.getInt64();
        }
    }
    return touched;
}

void BM_RawSQLiteBulkInsertAndReadOfTheSameRows(benchmark::State& state) {
    std::vector<RawTable> tables;
    for (const auto& [name, bytes] : sampleTables()) {
        RawTable table{name, msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
        if (table.rows.get().via.array.size > 0) {
            tables.push_back(std::move(table));
        }
    }
    TestSupport::TempDir dir{"brevant-bench-raw-master"};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::int64_t touched = 0;
        for (const RawTable& table : tables) {
            const std::string path = (dir.Path() / (table.name + ".db")).string();
            {
                SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                SQLite::Transaction transaction(db);
                rawStore(db, table);
                transaction.commit();
            }
            SQLite::Database db(path, SQLite::OPEN_READONLY);
            touched += rawRead(db, table);
        }
        benchmark::DoNotOptimize(touched);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_RawSQLiteBulkInsertAndReadOfTheSameRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
