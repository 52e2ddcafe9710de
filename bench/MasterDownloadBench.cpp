// A master table download of 10,000 card rows, in the two steps the client takes off the main thread:
// decoding the answer (beside msgpack-cxx unpacking the same bytes into its object tree), and storing
// the rows in place of the table's old ones then reading them back as an expansion does (beside the
// same work written by hand on SQLiteCpp: a fresh table, one transaction of prepared inserts, a full
// read). Each pair runs in the same program, so the ratio is what our decoding and store add.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/time/DateTime.h"
#include "services/master/MasterTableRes.h"
#include "storage/master/CardMasters.h"
#include "storage/records/LocalDBManager.h"
#include "support/DecodeBaseline.h"
#include "support/TempDir.h"

namespace {

using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::MasterTableRes;
using Solvane::DateTime;
using Solvane::Http::MsgPackSerializer;

constexpr std::int32_t kRows = 10'000;

std::vector<CardMst> cardRows() {
    std::vector<CardMst> rows(kRows);
    const DateTime created(2020, 4, 1, 15, 0, 0, Solvane::DateTimeKind::Local);
    for (std::int32_t i = 0; i < kRows; ++i) {
        CardMst& row = rows[static_cast<std::size_t>(i)];
        // Keys of this size exceed the 32-bit limit of 2,147,483,647, so they need the bigint
        // column and getInt64 on the way back.
        row.cardMstId = 300'000'000'000 + i;
        // Integer division puts four cards on one base: rows 0 to 3 share base 0, and row 9,999
        // has base 2,499.
        row.cardBaseId = i / 4;
        row.cardName = "カード " + std::to_string(i);
        row.cardType = i % 3;
        row.categoryBig = i % 7;
        row.categorySmall = i % 11;
        row.cardPersonalId = i % 9;
        // Cycles through 1 to 4, staying within the minRarity and maxRarity set below.
        row.rarity = 1 + i % 4;
        row.minRarity = 1;
        row.maxRarity = 4;
        row.score = 1000 + i;
        row.price = 100 + i % 50;
        row.incExperience = i % 300;
        row.passiveSkillMstId = i % 20;
        row.specialSkillMstId = i % 30;
        row.createdTime = created.AddMinutes(i);
        row.updatedTime = created.AddMinutes(i + 1);
    }
    return rows;
}

// Packed once, on the first call, and kept until the program ends, so the returned reference stays
// valid and both decode benchmarks work on the same bytes. The call is evaluated as an argument,
// so the packing is over before the measuring function starts.
const std::vector<std::uint8_t>& answerBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        MasterTableRes<CardMst> answer;
        answer.rows = cardRows();
        return MsgPackSerializer::Pack(answer);
    }();
    return bytes;
}

void BM_TableDownloadDecode(benchmark::State& state) {
    BenchSupport::MeasureDecode<MasterTableRes<CardMst>>(state, answerBytes());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TableDownloadDecode)->Unit(benchmark::kMillisecond);

// Baseline: the bare unpack of the same bytes.
void BM_MsgpackCxxUnpackBaseline(benchmark::State& state) {
    BenchSupport::MeasureUnpackBaseline(state, answerBytes());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MsgpackCxxUnpackBaseline)->Unit(benchmark::kMillisecond);

// A device of its own, in a session of its own, for each benchmark.
class Device {
public:
    // Runs after the members are built, so dir_ and config_ are ready to use. rawReplace and
    // rawRead take no Device but go through the static Path(), so one must exist before they are
    // called.
    Device() {
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(config_);
    }
    static std::string Path() { return LocalDBManager::localCachePath<CardMst>(); }

private:
    // Declared first and therefore destroyed last, after the config and the folder.
    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-master"};
    std::shared_ptr<Solvane::SQLite::SQLiteConfigDefault> config_ =
        std::make_shared<Solvane::SQLite::SQLiteConfigDefault>();
};

// The table the store makes for CardMst, and the statements it runs, written out by hand.
constexpr const char* kCreate =
    "create table \"CardMst\"(\"cardMstId\" bigint primary key not null,\"cardBaseId\" integer,"
    "\"cardName\" varchar,\"cardType\" integer,\"categoryBig\" integer,\"categorySmall\" integer,"
    "\"cardPersonalId\" integer,\"rarity\" integer,\"minRarity\" integer,\"maxRarity\" integer,"
    "\"score\" integer,\"price\" integer,\"incExperience\" integer,\"passiveSkillMstId\" integer,"
    "\"specialSkillMstId\" integer,\"createdTime\" bigint,\"updatedTime\" bigint)";
// The column list follows kCreate, and rawReplace and rawRead count through it by position, so a
// new column has to be put in the same place in all of them.
constexpr const char* kInsert =
    "insert into \"CardMst\"(\"cardMstId\",\"cardBaseId\",\"cardName\",\"cardType\",\"categoryBig\","
    "\"categorySmall\",\"cardPersonalId\",\"rarity\",\"minRarity\",\"maxRarity\",\"score\",\"price\","
    "\"incExperience\",\"passiveSkillMstId\",\"specialSkillMstId\",\"createdTime\",\"updatedTime\") "
    "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
// The key is declared bigint, not integer, so SQLite keeps a rowid apart from it and this order is
// that of insertion. It matches key order here because cardRows hands out rising keys.
constexpr const char* kSelect = "select * from \"CardMst\" order by rowid";

void rawReplace(const std::vector<CardMst>& rows) {
    SQLite::Database db(Device::Path(), 0x30006);  // the store's read-write flags
    // Opened before the drop, so dropping, creating and filling the table take effect together. If
    // an exception leaves early, the rollback brings the previous table back.
    SQLite::Transaction transaction(db);
    // The first pass finds no table, hence "if exists"; later passes find the last one's rows,
    // whose equal keys would make the inserts fail if they stayed.
    db.exec("drop table if exists \"CardMst\"");
    db.exec(kCreate);
    // Preparing looks the table up, so this has to come after the create. One compiled statement
    // then serves all the rows.
    SQLite::Statement insert(db, kInsert);
    for (const CardMst& row : rows) {
        // Incremented before use, since bind numbers start at 1: the key is 1, the base 2, the
        // name 3, the loop's twelve integers 4 to 15 and the two times 16 and 17.
        int column = 0;
        insert.bind(++column, row.cardMstId);
        insert.bind(++column, row.cardBaseId);
        // Binds the row's own buffer without copying; rows is const here and outlives the
        // statement's use of it.
        insert.bindNoCopy(++column, row.cardName);
        for (std::int32_t value : {row.cardType, row.categoryBig, row.categorySmall, row.cardPersonalId,
                                   row.rarity, row.minRarity, row.maxRarity, row.score, row.price,
                                   row.incExperience, row.passiveSkillMstId, row.specialSkillMstId}) {
            insert.bind(++column, value);
        }
        insert.bind(++column, row.createdTime.ToUniversalTime().Ticks());
        insert.bind(++column, row.updatedTime.ToUniversalTime().Ticks());
        insert.exec();
        // Needed before the next row can be bound, as a statement that has been stepped refuses
        // new values.
        insert.reset();
    }
    transaction.commit();
}

std::vector<CardMst> rawRead() {
    SQLite::Database db(Device::Path(), 0x30001);
    SQLite::Statement query(db, kSelect);
    std::vector<CardMst> rows;
    while (query.executeStep()) {
        CardMst& row = rows.emplace_back();
        // Incremented after use, since result columns start at 0: the key is 0, the loop covers 3
        // to 14 and the times are 15 and 16.
        int column = 0;
        row.cardMstId = query.getColumn(column++).getInt64();
        row.cardBaseId = query.getColumn(column++).getInt();
        row.cardName = query.getColumn(column++).getString();
        // Holds addresses, so the loop writes straight into the new row. The order must be the
        // table's, because each value is taken from the next column.
        for (std::int32_t* value : {&row.cardType, &row.categoryBig, &row.categorySmall, &row.cardPersonalId,
                                    &row.rarity, &row.minRarity, &row.maxRarity, &row.score, &row.price,
                                    &row.incExperience, &row.passiveSkillMstId, &row.specialSkillMstId}) {
            *value = query.getColumn(column++).getInt();
        }
        // The stored ticks are UTC, so they are tagged as such before the conversion to the local
        // time the row started with.
        row.createdTime =
            DateTime(query.getColumn(column++).getInt64(), Solvane::DateTimeKind::Utc).ToLocalTime();
        row.updatedTime =
            DateTime(query.getColumn(column++).getInt64(), Solvane::DateTimeKind::Utc).ToLocalTime();
    }
    return rows;
}

template <class StoreAndRead>
void storeAndRead(benchmark::State& state, const StoreAndRead& work) {
    // One device serves the whole run and the file is not removed between passes, so from the
    // second pass on, the work includes replacing a full table.
    Device device;
    std::vector<CardMst> rows = cardRows();
    for (auto _ : state) {
        // The work's result is destroyed at the end of each pass, inside the timed loop, so
        // freeing the rows is counted for both sides.
        std::vector<CardMst> back = work(rows);
        if (back.size() != rows.size()) {
            state.SkipWithError("a row went missing");
        }
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_TableStoreAndExpand(benchmark::State& state) {
    storeAndRead(state, [](std::vector<CardMst>& rows) {
        LocalDBManager::ReplaceTable(rows);
        return LocalDBManager::GetDataSync<CardMst>();
    });
}
BENCHMARK(BM_TableStoreAndExpand)->Unit(benchmark::kMillisecond);

// Baseline: the same table made again, filled and read, by hand.
void BM_RawSQLiteCppStoreAndRead(benchmark::State& state) {
    storeAndRead(state, [](const std::vector<CardMst>& rows) {
        // The writing connection is closed when this returns, so rawRead opens its own on a
        // committed file.
        rawReplace(rows);
        return rawRead();
    });
}
BENCHMARK(BM_RawSQLiteCppStoreAndRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
