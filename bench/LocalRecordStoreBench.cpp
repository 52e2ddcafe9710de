// The local record store on batches of 1,000, 10,000 and 50,000 rows of a 13-column record: storing a
// batch into a fresh file (open, table made, one transaction, close) and the full read of an expansion,
// each beside the same work written by hand on SQLiteCpp: the same statements, the same rows, the same
// connection flags. The ratio is what the store's layout walk, binding and row mapping cost. The peak
// of heap bytes held during one pass is reported beside each.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/time/DateTime.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordKey.h"
#include "support/TempDir.h"
#include "support/allocation/AllocationMeter.h"

namespace {

using Brevant::Core::Manager::LocalDBManager;
using Solvane::DateTime;

// A master row of the usual shape: a key, numbers, texts and a date.
struct StageMst : Brevant::Data::AppRecordBase {
    std::int32_t stageMstId = 0;
    std::int32_t groupId = 0;
    std::int32_t stageType = 0;
    std::int32_t difficulty = 0;
    std::int32_t timeLimit = 0;
    std::int32_t heart = 0;
    std::int64_t scoreBorder = 0;
    std::int64_t goldBorder = 0;
    double bonusRate = 0;
    bool isOpen = false;
    std::string stageName;
    std::string assetName;
    DateTime openTime;

    // The order of names here is the column order everything below relies on: kCreate, kInsert,
    // the bind numbers 1 to 13 in rawInsert and the column numbers 0 to 12 in rawRead. Moving,
    // adding or dropping a field means changing all of them together.
    SOLVANE_RECORD(StageMst, stageMstId, groupId, stageType, difficulty, timeLimit, heart, scoreBorder,
                   goldBorder, bonusRate, isOpen, stageName, assetName, openTime)
    SOLVANE_PRIMARY_KEY(StageMst, stageMstId)
};

// The rows depend on nothing but their index, so each benchmark given the same count works on
// equal data. The loop counter is 32-bit, so count has to fit in an int32; the largest batch
// registered below is 50,000.
std::vector<StageMst> rowsOf(std::int64_t count) {
    std::vector<StageMst> rows(static_cast<std::size_t>(count));
    const DateTime open(2020, 4, 1, 15, 0, 0, Solvane::DateTimeKind::Local);
    for (std::int32_t i = 0; i < count; ++i) {
        StageMst& row = rows[static_cast<std::size_t>(i)];
        // Keys run from 1 to count without repeats, as the primary key demands: a plain insert of
        // a duplicate would fail.
        row.stageMstId = i + 1;
        row.groupId = i % 4;
        row.stageType = 1 + i % 3;
        row.difficulty = i % 10;
        row.timeLimit = 60;
        row.heart = 1;
        row.scoreBorder = 1'000'000 + i;
        row.goldBorder = 5'000 + i;
        row.bonusRate = 1.25;
        row.isOpen = i % 2 == 0;
        row.stageName = "ステージ " + std::to_string(i);
        // Asset names repeat after 50 rows, so i = 51 gives stage_bg_1 again, while stage names
        // differ from row to row.
        row.assetName = "stage_bg_" + std::to_string(i % 50);
        // One minute per row: i = 90 opens at 16:30 local time on the first day.
        row.openTime = open.AddMinutes(i);
    }
    return rows;
}

// The table the store makes for StageMst, and the statements it runs, written out by hand.
constexpr const char* kCreate =
    "create table if not exists \"StageMst\"(\"stageMstId\" integer primary key not null,\"groupId\" integer,"
    "\"stageType\" integer,\"difficulty\" integer,\"timeLimit\" integer,\"heart\" integer,\"scoreBorder\" "
    "bigint,"
    "\"goldBorder\" bigint,\"bonusRate\" float,\"isOpen\" integer,\"stageName\" varchar,\"assetName\" "
    "varchar,"
    "\"openTime\" bigint)";
constexpr const char* kInsert =
    "insert into "
    "\"StageMst\"(\"stageMstId\",\"groupId\",\"stageType\",\"difficulty\",\"timeLimit\",\"heart\","
    "\"scoreBorder\",\"goldBorder\",\"bonusRate\",\"isOpen\",\"stageName\",\"assetName\",\"openTime\") "
    "values "
    "(?,?,?,?,?,?,?,?,?,?,?,?,?)";
// stageMstId is declared "integer primary key", which SQLite makes an alias of the rowid, so this
// order is also key order.
constexpr const char* kSelect = "select * from \"StageMst\" order by rowid";

// A device of its own, in a session of its own, for each benchmark.
class Device {
public:
    // The members are built before this body runs, so the folder and the config already exist when
    // they are handed over. rawInsert and rawRead find their file through the static Path(), so a
    // Device has to be made before either is called.
    Device() {
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(config_);
    }
    static std::string Path() { return LocalDBManager::localCachePath<StageMst>(); }
    // Removing a file that isn't there is no error, which covers the first pass on a fresh device.
    static void Forget() { std::filesystem::remove(Path()); }
    static std::unique_ptr<SQLite::Database> Open() {
        return std::make_unique<SQLite::Database>(Path(), 0x30006);  // the store's read-write flags
    }

private:
    // Members are destroyed in reverse order, so the session, declared first, outlives the folder
    // and the config.
    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-records"};
    std::shared_ptr<Solvane::SQLite::SQLiteConfigDefault> config_ =
        std::make_shared<Solvane::SQLite::SQLiteConfigDefault>();
};

void rawInsert(std::vector<StageMst>& rows) {
    std::unique_ptr<SQLite::Database> db = Device::Open();
    db->exec(kCreate);
    // Without a surrounding transaction SQLite would commit each insert by itself, and the time
    // would mostly be that of the commits. The destructor rolls back if an exception leaves before
    // commit().
    SQLite::Transaction transaction(*db);
    SQLite::Statement insert(*db, kInsert);
    for (const StageMst& row : rows) {
        // Bind numbers start at 1, whereas getColumn in rawRead starts at 0: groupId is bound as 2
        // and read as 1.
        insert.bind(1, row.stageMstId);
        insert.bind(2, row.groupId);
        insert.bind(3, row.stageType);
        insert.bind(4, row.difficulty);
        insert.bind(5, row.timeLimit);
        insert.bind(6, row.heart);
        insert.bind(7, row.scoreBorder);
        insert.bind(8, row.goldBorder);
        insert.bind(9, row.bonusRate);
        insert.bind(10, row.isOpen ? 1 : 0);
        // SQLite is given a pointer to the row's own characters, so the string must stay unchanged
        // until exec() has run. The rows outlive the loop, and the next row binds its own text
        // before stepping again.
        insert.bindNoCopy(11, row.stageName);
        insert.bindNoCopy(12, row.assetName);
        // The local time is stored as UTC ticks; rawRead tags the number as Utc and converts it
        // back.
        insert.bind(13, row.openTime.ToUniversalTime().Ticks());
        insert.exec();
        // A stepped statement can't take new bindings until it is reset. The old values survive a
        // reset, but all 13 are bound again for the next row.
        insert.reset();
    }
    transaction.commit();
}

std::vector<StageMst> rawRead() {
    std::unique_ptr<SQLite::Database> db = std::make_unique<SQLite::Database>(Device::Path(), 0x30001);
    SQLite::Statement query(*db, kSelect);
    std::vector<StageMst> rows;
    while (query.executeStep()) {
        // Nothing is reserved, so the vector regrows as rows arrive, and the old and new buffers
        // both count towards the peak while it does. The reference is good only until the next
        // emplace_back.
        StageMst& row = rows.emplace_back();
        row.stageMstId = query.getColumn(0).getInt();
        row.groupId = query.getColumn(1).getInt();
        row.stageType = query.getColumn(2).getInt();
        row.difficulty = query.getColumn(3).getInt();
        row.timeLimit = query.getColumn(4).getInt();
        row.heart = query.getColumn(5).getInt();
        row.scoreBorder = query.getColumn(6).getInt64();
        row.goldBorder = query.getColumn(7).getInt64();
        row.bonusRate = query.getColumn(8).getDouble();
        row.isOpen = query.getColumn(9).getInt() != 0;
        row.stageName = query.getColumn(10).getString();
        row.assetName = query.getColumn(11).getString();
        row.openTime = DateTime(query.getColumn(12).getInt64(), Solvane::DateTimeKind::Utc).ToLocalTime();
    }
    return rows;
}

template <class Insert>
void insertBatches(benchmark::State& state, const Insert& insert) {
    Device device;
    std::vector<StageMst> rows = rowsOf(state.range(0));
    std::size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass needs an absent file: a second rawInsert into the same table would clash on
        // key 1. Removing it and setting up the meter happen with the clock stopped.
        Device::Forget();
        TestSupport::AllocationMeter meter;
        state.ResumeTiming();
        insert(rows);
        // Overwritten on each pass, so the counter reports the last pass, not the highest of them.
        peak = meter.PeakBytes();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_bytes"] = static_cast<double>(peak);
}

void BM_StoreBatch(benchmark::State& state) {
    insertBatches(state, [](std::vector<StageMst>& rows) {
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
    });
}
void BM_RawSQLiteCppBatch(benchmark::State& state) {
    insertBatches(state, rawInsert);
}

template <class Read>
void readAll(benchmark::State& state, const Read& read) {
    Device device;
    std::vector<StageMst> rows = rowsOf(state.range(0));
    // Both readers get a file written by the hand-made insert, so they read the same stored rows
    // and differ only in how they read.
    rawInsert(rows);
    std::size_t peak = 0;
    for (auto _ : state) {
        TestSupport::AllocationMeter meter;
        std::vector<StageMst> back = read();
        benchmark::DoNotOptimize(back.data());
        // Taken while the rows read back are still alive, so the result itself is part of the
        // peak.
        peak = meter.PeakBytes();
        // Compares the number of rows, not their contents.
        if (back.size() != rows.size()) {
            state.SkipWithError("a row went missing");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_bytes"] = static_cast<double>(peak);
}

void BM_ExpansionRead(benchmark::State& state) {
    readAll(state, [] { return LocalDBManager::GetDataSync<StageMst>(); });
}
void BM_RawSQLiteCppRead(benchmark::State& state) {
    readAll(state, rawRead);
}

BENCHMARK(BM_StoreBatch)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSQLiteCppBatch)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpansionRead)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSQLiteCppRead)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
