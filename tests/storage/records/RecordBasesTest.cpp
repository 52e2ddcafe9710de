/*
 * Exercises a table of keyed records that lives both in memory and in an SQLite file, through
 * registering, deleting, expanding and failing reads and writes. The fixture's table supplies the
 * memory side, while LocalDBManager reads the file directly, so a test can compare the two. A
 * registration changes memory during the call but finishes its write later, so Drain has to come
 * before any look at what it wrote. The two tests without the fixture cover key comparison and
 * cloning and touch no storage.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/StorageFixture.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"
#include "storage/records/UserDataTable.h"
#include "support/LogCapture.h"

namespace RecordBasesTests {
namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::PrimaryRecord;
using Brevant::Data::UserDataTable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct MusicFlag : PrimaryRecord<MusicFlag, std::int32_t> {
    std::int32_t musicId = 0;
    std::string name;
    // Left out of the SOLVANE_RECORD list below; only the clone test sets it.
    std::shared_ptr<std::vector<int>> shared;

    SOLVANE_RECORD(MusicFlag, musicId, name)
    SOLVANE_PRIMARY_KEY(MusicFlag, musicId)
};

// Its key is 64 bits wide where MusicFlag's is 32, so equal numbers in the two are still different
// keys.
struct FollowByTwitterRecord : PrimaryRecord<FollowByTwitterRecord, std::int64_t> {
    std::int64_t followedUserId = 0;
    SOLVANE_RECORD(FollowByTwitterRecord, followedUserId)
    SOLVANE_PRIMARY_KEY(FollowByTwitterRecord, followedUserId)
};

MusicFlag flag(std::int32_t id, const std::string& name) {
    MusicFlag row;
    row.musicId = id;
    row.name = name;
    return row;
}

// The test of an empty registration expects this class name in the log text, so renaming the class
// means changing that text too.
class MusicFlagContainer : public UserDataTable<MusicFlag> {};

std::vector<std::string> names(const std::vector<MusicFlag>& rows) {
    std::vector<std::string> found;
    for (const MusicFlag& row : rows) {
        found.push_back(row.name);
    }
    return found;
}

class RecordBasesTest : public StorageTests::StorageFixture {
protected:
    // Answers "(none)" when there is no cache at all, which keeps that case apart from a cache
    // with no rows, an empty list.
    std::vector<std::string> held() const {
        return table.TableCache() ? names(*table.TableCache()) : std::vector<std::string>{"(none)"};
    }
    // Goes past the fixture's table, so rows held only in memory do not show up here.
    static std::vector<std::string> onDevice() { return names(LocalDBManager::GetDataSync<MusicFlag>()); }

    // Expands the table and answers what it reported.
    std::optional<bool> expanded() {
        // Stays empty if the callback never runs. An empty optional equals neither true nor false,
        // so a missing answer cannot pass for a failed expansion.
        std::optional<bool> result;
        table.Expand([&](bool ok) { result = ok; });
        EXPECT_TRUE(Drain());
        return result;
    }

    MusicFlagContainer table;
};

TEST(PrimaryRecordTest, KeysCompareByTypeAndValue) {
    const MusicFlag five = flag(5, "five");
    // The literals carry their exact type because the type is part of the comparison.
    EXPECT_TRUE(five.EqualPK(std::int32_t{5}));
    EXPECT_FALSE(five.EqualPK(std::int64_t{5})) << "a 64-bit 5 is not the 32-bit key 5";
    EXPECT_FALSE(five.EqualPK(std::int32_t{6}));

    const MusicFlag other = flag(5, "other");
    FollowByTwitterRecord wide;
    wide.followedUserId = 5;
    EXPECT_TRUE(five.HasPK(&other));
    EXPECT_FALSE(five.HasPK(&wide)) << "another key type";
    EXPECT_FALSE(five.HasPK(static_cast<const MusicFlag*>(nullptr)));
    EXPECT_EQ(wide.PrimaryKey(), 5);
}

TEST(PrimaryRecordTest, ACloneIsShallow) {
    MusicFlag source = flag(1, "source");
    source.shared = std::make_shared<std::vector<int>>(1, 7);
    MusicFlag copy = source.Clone();
    copy.name = "changed";
    copy.musicId = 2;
    EXPECT_EQ(source.name, "source");
    EXPECT_EQ(source.musicId, 1);
    // Compares the two pointers, not the contents of the vectors.
    EXPECT_EQ(copy.shared, source.shared) << "referenced objects are shared";
}

TEST_F(RecordBasesTest, ARegistrationMergesByKeyInMemoryAtOnceAndOnTheDeviceLater) {
    table.Init();
    table.Register({flag(2, "X"), flag(3, "Y")}, nullptr, nullptr);
    bool written = false;
    EXPECT_TRUE(table.Register(
        {flag(1, "A"), flag(2, "B")}, [&] { written = true; }, nullptr));
    // Memory held X (2), Y (3). Key 2 is replaced where it stands and key 1 is appended, giving B,
    // Y, A; the device lists keys 1, 2, 3 and so gives A, B, Y.
    EXPECT_THAT(held(), ElementsAre("B", "Y", "A")) << "before the write has finished";
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(written);
    EXPECT_THAT(onDevice(), ElementsAre("A", "B", "Y")) << "the same rows, in key order";

    table.Register({flag(4, "first"), flag(4, "second")}, nullptr, nullptr);
    EXPECT_THAT(held(), ElementsAre("B", "Y", "A", "second")) << "one row, the later values, the first place";
    table.Register(flag(3, "single"), nullptr);
    EXPECT_THAT(held(), ElementsAre("B", "single", "A", "second"));
    ASSERT_TRUE(Drain());
    EXPECT_THAT(onDevice(), ElementsAre("A", "B", "single", "second"));
    // Every write in this test succeeded; a failed one would set this flag.
    EXPECT_FALSE(table.IsFetchNeeded());
}

TEST_F(RecordBasesTest, RegisteringNothingIsLoggedAndCountsAsSuccess) {
    TestSupport::LogCapture log;
    bool succeeded = false;
    // The call answers false and still runs the success callback before it returns, since no Drain
    // comes between it and the check.
    EXPECT_FALSE(table.Register(
        std::vector<MusicFlag>{}, [&] { succeeded = true; }, nullptr));
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(table.TableCache().has_value()) << "nothing changed";
    EXPECT_FALSE(table.IsExists());
    EXPECT_EQ(log.Count("MusicFlagContainer:登録するデータがありません => RecordBasesTests.(anonymous "
                        "namespace).MusicFlag"),
              1u);
}

TEST_F(RecordBasesTest, AFailedWriteReachesOnErrorAndMarksTheTableForAFreshFetch) {
    table.Init();
    fs::create_directories(LocalDBManager::localCachePath<MusicFlag>());  // no write can go there
    TestSupport::LogCapture log;
    std::exception_ptr failed;
    table.Register(
        {flag(1, "A")}, [] { ADD_FAILURE(); }, [&](std::exception_ptr e) { failed = e; });
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(failed);
    EXPECT_THAT(held(), ElementsAre("A")) << "memory keeps what it was given";
    EXPECT_TRUE(table.IsFetchNeeded());
    EXPECT_EQ(log.Count("RecordBasesTests.(anonymous namespace).MusicFlag:"), 1u);

    // The folder is still empty, so a plain remove is enough. It has to go before a table file can
    // be created at the same path.
    fs::remove(LocalDBManager::localCachePath<MusicFlag>());
    table.TryCreateTable();
    EXPECT_EQ(expanded(), true);
    // Row A never reached the device, so the newly created table is empty and the expansion
    // replaces the row in memory with nothing.
    EXPECT_THAT(held(), IsEmpty()) << "fetched afresh from the device";
    EXPECT_FALSE(table.IsFetchNeeded());
}

TEST_F(RecordBasesTest, DeletingRemovesTheFirstRowOfEachKeyFromMemoryAndEveryOneFromTheDevice) {
    table.Init();
    table.Register(std::vector<MusicFlag>{flag(1, "a"), flag(2, "b")}, nullptr, nullptr);
    ASSERT_TRUE(Drain());
    // Two rows of one key in memory, as a plain base registration leaves them (its device write fails).
    TestSupport::LogCapture log;
    // The qualified call bypasses the merge by key, so memory becomes a, again and b in the order
    // a, b, again. The device already has key 1 and keeps its row "a".
    table.SQLiteTable::Register(std::vector<MusicFlag>{flag(1, "again")}, nullptr, nullptr);
    ASSERT_TRUE(Drain());
    // Only the key of the given row matters, not its name. In memory the first row of key 1, "a",
    // goes and "again" stays; the device loses its single row of that key.
    table.Delete({flag(1, "whatever")});
    EXPECT_THAT(held(), ElementsAre("b", "again"));
    EXPECT_THAT(onDevice(), ElementsAre("b"));
}

TEST_F(RecordBasesTest, ExpandingReplacesTheRowsInMemoryWithTheDevices) {
    EXPECT_EQ(expanded(), false) << "no file";
    EXPECT_FALSE(table.TableCache().has_value());

    std::vector<MusicFlag> stored{flag(1, "a"), flag(2, "b")};
    // Writes to the device without going through the table, so memory knows nothing of these two
    // rows.
    LocalDBManager::LocalInsertData(stored, nullptr);
    table.Init();
    table.Register(flag(9, "memory only"), nullptr);
    ASSERT_TRUE(Drain());
    table.DeleteFile();
    EXPECT_EQ(expanded(), false) << "the file was deleted: at once";
    EXPECT_THAT(held(), ElementsAre("memory only")) << "the rows in memory stay";

    LocalDBManager::LocalInsertData(stored, nullptr);
    EXPECT_EQ(expanded(), true);
    // Row 9 is gone from memory: an expansion replaces the held rows and does not merge into them.
    EXPECT_THAT(held(), ElementsAre("a", "b"));
    EXPECT_THAT(names(table.GetByPrimaryKey(2)), ElementsAre("b"));
    // Compares addresses, so the pointer refers into the held vector and can dangle once the rows
    // change.
    EXPECT_EQ(table.GetSingleByPrimaryKey(1), &table.TableCache()->front()) << "the held row itself";
    EXPECT_EQ(table.GetSingleByPrimaryKey(3), nullptr);

    table.Clear();
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_THAT(onDevice(), ElementsAre("a", "b")) << "clearing leaves the device alone";
    table.DeleteTable();
    EXPECT_THAT(onDevice(), IsEmpty());
}

TEST_F(RecordBasesTest, AFailedExpansionDropsNoTableAndSetsOnlyACorruptFileAside) {
    std::vector<MusicFlag> stored{flag(1, "a")};
    LocalDBManager::LocalInsertData(stored, nullptr);
    table.Init();
    table.Register(flag(5, "held"), nullptr);
    ASSERT_TRUE(Drain());
    {
        // A table of another name only: the read fails, the file is sound.
        SQLite::Database db(LocalDBManager::localCachePath<MusicFlag>(), SQLite::OPEN_READWRITE);
        // The file remains a valid database, but a read of "MusicFlag" finds no such table. The
        // enclosing block closes this connection before the expansion runs.
        db.exec("alter table \"MusicFlag\" rename to \"Kept\"");
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(expanded(), false);
    EXPECT_THAT(held(), ElementsAre("held"));
    SQLite::Database db(LocalDBManager::localCachePath<MusicFlag>());
    // The two rows are key 1, inserted directly, and key 5, registered through the table.
    EXPECT_EQ(db.execAndGet("select count(*) from \"Kept\"").getInt(), 2) << "nothing dropped";

    const std::string path = LocalDBManager::localCachePath<MusicFlag>();
    // Truncating destroys the database header, so this time the file itself is unreadable and not
    // just one table missing.
    std::ofstream(path, std::ios::trunc) << "scribbled over by something else entirely, not a database";
    EXPECT_EQ(expanded(), false);
    EXPECT_THAT(held(), ElementsAre("held"));
    EXPECT_FALSE(fs::exists(path)) << "set aside";
    EXPECT_TRUE(fs::exists(path + ".corrupt"));
    // The path is free again, so this fails as it does for a file that was never there.
    EXPECT_EQ(expanded(), false) << "the next expansion starts afresh";
}

}  // namespace
}  // namespace RecordBasesTests
