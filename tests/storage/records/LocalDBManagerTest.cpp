/*
 * Exercises the store that keeps each record class in an SQLite file of its own, from file names
 * and table layouts to inserts, reads, deletes, recreation and migration. The record structs at
 * the top declare their columns and key through macros, and the answer structs nest them so that
 * the recursive store has something to walk. The fixture's helpers write and read through the
 * manager, while the layout checks open the same file directly with SQLite. Work handed to the
 * background worker has to be drained before a test looks at its results.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/thread/BackgroundThread.h"
#include "foundation/data/FileNotFoundError.h"
#include "foundation/records/RecordProperties.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"
#include "storage/StorageFixture.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"
#include "support/LogCapture.h"

namespace LocalDBManagerTests {
namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::AppRecordBase;
using Brevant::Data::PrimaryRecord;
using Brevant::Data::RecordCondition;
using InsertType = LocalDBManager::InsertType;
using Solvane::DateTime;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The 32-bit key gets the column type integer, which SQLite uses as the row id itself. That is why
// rows of this class read back in key order.
struct AmenityMst : PrimaryRecord<AmenityMst, std::int32_t> {
    std::int32_t amenityMstId = 0;
    std::string name;
    std::int64_t price = 0;
    DateTime openAt;

    friend bool operator==(const AmenityMst& a, const AmenityMst& b) {
        return std::tie(a.amenityMstId, a.name, a.price, a.openAt) ==
               std::tie(b.amenityMstId, b.name, b.price, b.openAt);
    }

    SOLVANE_RECORD(AmenityMst, amenityMstId, name, price, openAt)
    SOLVANE_PRIMARY_KEY(AmenityMst, amenityMstId)
};

AmenityMst amenity(std::int32_t id, const std::string& name, std::int64_t price = 0) {
    AmenityMst row;
    row.amenityMstId = id;
    row.name = name;
    row.price = price;
    return row;
}

// Keeps the order of the rows, so comparing the names also checks the order in which they were
// read.
std::vector<std::string> namesOf(const std::vector<AmenityMst>& rows) {
    std::vector<std::string> names;
    for (const AmenityMst& row : rows) {
        names.push_back(row.name);
    }
    return names;
}

// The database numbers its rows on a plain insert.
struct RewardMst : AppRecordBase {
    std::int32_t primaryKey = 0;
    std::int32_t rewardId = 0;

    SOLVANE_RECORD(RewardMst, primaryKey, rewardId)
    SOLVANE_PRIMARY_KEY_AUTOINCREMENT(RewardMst, primaryKey)
};

// A 64-bit key is a unique column beside the row id.
struct PresentDataRecord : AppRecordBase {
    std::int64_t presentDataId = 0;
    std::string label;

    SOLVANE_RECORD(PresentDataRecord, presentDataId, label)
    SOLVANE_PRIMARY_KEY(PresentDataRecord, presentDataId)
};

enum class Kind : std::int32_t { None = 0, Big = 7 };

// Every field type that has a column.
struct EveryColumnRecord : AppRecordBase {
    std::int32_t id = 0;
    bool flag = false;
    std::int8_t tiny = 0;
    std::int16_t small = 0;
    Kind kind = Kind::None;
    // Values above 2,147,483,647 do not fit a signed 32-bit integer, so this field is expected in
    // a bigint column.
    std::uint32_t unsignedId = 0;
    std::int64_t big = 0;
    Solvane::TimeSpan span;
    DateTime at;
    float single = 0;
    double wide = 0;
    std::string text;
    std::vector<std::uint8_t> bytes;
    std::optional<std::int32_t> maybe;

    SOLVANE_RECORD(EveryColumnRecord, id, flag, tiny, small, kind, unsignedId, big, span, at, single, wide,
                   text, bytes, maybe)
    SOLVANE_PRIMARY_KEY(EveryColumnRecord, id)
};

struct Nested {
    std::int32_t value = 0;
    SOLVANE_RECORD(Nested, value)
};

// Fields without a column: none of these can be stored.
struct ListRecord : AppRecordBase {
    std::int32_t id = 0;
    std::vector<std::int32_t> list;
    SOLVANE_RECORD(ListRecord, id, list)
    SOLVANE_PRIMARY_KEY(ListRecord, id)
};
struct NestedRecord : AppRecordBase {
    std::int32_t id = 0;
    Nested nested;
    SOLVANE_RECORD(NestedRecord, id, nested)
    SOLVANE_PRIMARY_KEY(NestedRecord, id)
};
struct HugeRecord : AppRecordBase {
    std::int32_t id = 0;
    // SQLite integers are signed 64-bit, so the upper half of this type's range would not fit.
    std::uint64_t huge = 0;
    SOLVANE_RECORD(HugeRecord, id, huge)
    SOLVANE_PRIMARY_KEY(HugeRecord, id)
};

// Two layouts of one record class, as two versions of the client have it: the same short name, so the
// same file and table.
namespace before {
struct ItemRecord : AppRecordBase {
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    SOLVANE_RECORD(ItemRecord, itemId, itemNum)
    SOLVANE_PRIMARY_KEY(ItemRecord, itemId)
};
}  // namespace before
namespace after {
struct ItemRecord : AppRecordBase {
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    // The one field that the earlier layout lacks; the tests follow how existing rows get this
    // column.
    std::string note;
    SOLVANE_RECORD(ItemRecord, itemId, itemNum, note)
    SOLVANE_PRIMARY_KEY(ItemRecord, itemId)
};
// A layout that cannot be stored at all.
struct Broken {
    // Nested in Broken so that its short name is still ItemRecord. It therefore shares the file of
    // the two layouts above, and its list field makes creating the table fail.
    struct ItemRecord : AppRecordBase {
        std::int32_t itemId = 0;
        std::vector<std::int32_t> history;
        SOLVANE_RECORD(ItemRecord, itemId, history)
        SOLVANE_PRIMARY_KEY(ItemRecord, itemId)
    };
};
}  // namespace after

// Answers as the server sends them, walked by the recursive store.
struct TeamFormation {
    std::vector<AmenityMst> amenities;
    std::vector<PresentDataRecord> presents;
    std::int32_t count = 0;
    std::string label;
    SOLVANE_RECORD(TeamFormation, amenities, presents, count, label)
};
// Covers the shapes the walk must follow: an optional container, optional lists of records and a
// list of containers. The two lists that cannot be stored are optional, so a test chooses how many
// classes fail.
struct FormationRes {
    std::optional<TeamFormation> getSceneTeamFormation;
    std::optional<std::vector<ListRecord>> unstorable;
    std::optional<std::vector<NestedRecord>> alsoUnstorable;
    std::vector<TeamFormation> pages;
    SOLVANE_RECORD(FormationRes, getSceneTeamFormation, unstorable, alsoUnstorable, pages)
};
// Its only member is a property: nothing of it is stored.
struct PropertyRes {
    TeamFormation updated;
    SOLVANE_RECORD(PropertyRes, updated)
    SOLVANE_PROPERTIES(PropertyRes, updated)
};
// Holds a record directly, not in a list; it is stored as one row.
struct SingleRes {
    AmenityMst one;
    SOLVANE_RECORD(SingleRes, one)
};

class LocalDBManagerTest : public StorageTests::StorageFixture {
protected:
    template <class T>
    static std::vector<T> all() {
        return LocalDBManager::GetDataSync<T>();
    }
    // Takes the rows by value, so keys written back by an insert stay in the copy. A test that
    // needs those keys calls LocalInsertData itself.
    template <class T>
    static void store(std::vector<T> rows, InsertType type = InsertType::Default) {
        LocalDBManager::LocalInsertData(rows, type, nullptr);
    }
    // What SQLite says of the table: each column's name, declared type and whether it is the key.
    template <class T>
    static std::vector<std::string> columnsOf() {
        // Opened without flags, the database is read-only and the file must already exist, so a
        // test has to store something first, if only an empty batch.
        SQLite::Database db(LocalDBManager::localCachePath<T>());
        // The word notnull is an SQLite keyword and has to be quoted to be read as a column name.
        // The pk column is 0 for an ordinary column and above 0 for a key column, giving entries
        // such as "id integer key not null".
        SQLite::Statement query(db, "select name, type, pk, \"notnull\" from pragma_table_info(?)");
        query.bind(1, Brevant::Data::RecordTable<T>::Name());
        std::vector<std::string> columns;
        while (query.executeStep()) {
            // SQLite spells the standard type names its own way; the declared word is what counts.
            std::string type = query.getColumn(1).getString();
            // The cast to unsigned char matters because tolower is undefined for negative char
            // values.
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            std::string column = query.getColumn(0).getString() + " " + type;
            column += query.getColumn(2).getInt() ? " key" : "";
            column += query.getColumn(3).getInt() ? " not null" : "";
            columns.push_back(column);
        }
        return columns;
    }
    // Returns the create statement as SQLite keeps it, because the column listing above does not
    // show autoincrement.
    template <class T>
    static std::string tableSql() {
        SQLite::Database db(LocalDBManager::localCachePath<T>());
        return db
            .execAndGet("select sql from sqlite_master where type = 'table' and name = '" +
                        Brevant::Data::RecordTable<T>::Name() + "'")
            .getString();
    }
};

TEST_F(LocalDBManagerTest, EachClassHasAFileNamedByTheDigestOfItsPlatformPath) {
    EXPECT_EQ(LocalDBManager::FolderName(), "Editor");
    // The expected name is written out in full because files already on a device are found by it;
    // a change in how it is derived would leave their rows unread.
    EXPECT_EQ(fs::path(LocalDBManager::CachePath("Editor", "AmenityMst")).filename(),
              "57F4D90162C265F6C4BB2C794297D4CCF5C49548");
    // The folder name goes into the digest but is no directory on disk: the file lies directly in
    // the persistent folder.
    EXPECT_EQ(fs::path(LocalDBManager::localCachePath<AmenityMst>()),
              Persistent() / "57F4D90162C265F6C4BB2C794297D4CCF5C49548");
    EXPECT_NE(LocalDBManager::CachePath("Android", "AmenityMst"),
              LocalDBManager::CachePath("Editor", "AmenityMst"));
    EXPECT_EQ(LocalDBManager::localCachePath<before::ItemRecord>(),
              LocalDBManager::localCachePath<after::ItemRecord>())
        << "classes of one short name share their file";
    EXPECT_EQ(LocalDBManager::localCachePath<after::Broken::ItemRecord>(),
              LocalDBManager::localCachePath<after::ItemRecord>())
        << "a nested class goes by its own name";
    // The full name joins its scopes with dots. It is the prefix that the log checks further down
    // look for.
    EXPECT_EQ(Brevant::Data::RecordTable<AmenityMst>::FullName(),
              "LocalDBManagerTests.(anonymous namespace).AmenityMst");
}

TEST_F(LocalDBManagerTest, TheTableLayoutFollowsTheFieldsTheirTypesAndTheDeclaredKey) {
    store(std::vector<EveryColumnRecord>{});
    // Columns come in the order given to the record macro. Only the key is not null, so the
    // optional field needs no special declaration.
    EXPECT_THAT(columnsOf<EveryColumnRecord>(),
                ElementsAre("id integer key not null", "flag integer", "tiny integer", "small integer",
                            "kind integer", "unsignedId bigint", "big bigint", "span bigint", "at bigint",
                            "single float", "wide float", "text varchar", "bytes blob", "maybe integer"));
    EXPECT_THAT(all<EveryColumnRecord>(), IsEmpty()) << "an empty batch makes the table and stores nothing";

    store(std::vector<RewardMst>{});
    EXPECT_THAT(tableSql<RewardMst>(),
                HasSubstr("\"primaryKey\" integer primary key autoincrement not null"));
    store(std::vector<PresentDataRecord>{});
    EXPECT_THAT(columnsOf<PresentDataRecord>(),
                ElementsAre("presentDataId bigint key not null", "label varchar"));
}

TEST_F(LocalDBManagerTest, FieldsWithoutAColumnTypeCannotBeStored) {
    // Returns the error text, or "stored" when nothing was thrown, so an unexpected success shows
    // up as a text mismatch.
    const auto failure = [](auto rows) {
        try {
            LocalDBManager::LocalInsertData(rows, nullptr);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("stored");
    };
    // The expected text stops after the element type, so the rest of the type's spelling is left
    // open.
    EXPECT_THAT(failure(std::vector<ListRecord>(1)), HasSubstr("Don't know about std::vector<int"));
    EXPECT_THAT(failure(std::vector<NestedRecord>(1)), HasSubstr("Don't know about LocalDBManagerTests::"));
    EXPECT_THAT(failure(std::vector<HugeRecord>(1)), HasSubstr("Don't know about unsigned long"));
}

TEST_F(LocalDBManagerTest, EveryValueReadsBackAsItWasStored) {
    EveryColumnRecord row;
    row.id = 3;
    row.flag = true;
    row.tiny = -8;
    row.small = -1600;
    row.kind = Kind::Big;
    // Too large for a signed 32-bit value; narrowed on the way in or out, it would come back
    // negative.
    row.unsignedId = 4'000'000'000u;
    row.big = -9'000'000'000'000;
    row.span = Solvane::TimeSpan(123'456'789);
    // The nine extra ticks would be lost if the time were stored in whole milliseconds.
    row.at = DateTime(2021, 3, 4, 5, 6, 7, 8).AddTicks(9);
    row.single = 1.5f;
    row.wide = -2.25e100;
    // Text outside ASCII together with quotes and a comment mark would break the statement if it
    // were pasted into it.
    row.text = "テキスト\"';--";
    // Starts with a zero byte, so reading the blob as a terminated string would give nothing.
    row.bytes = {0, 1, 255};
    row.maybe = std::nullopt;
    // The second row covers the opposite cases: a value in the optional field, and text and bytes
    // that are empty.
    EveryColumnRecord second = row;
    second.id = 4;
    second.maybe = -5;
    second.text.clear();
    second.bytes.clear();
    store(std::vector<EveryColumnRecord>{row, second});

    const std::vector<EveryColumnRecord> read = all<EveryColumnRecord>();
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Ids 3 and 4 come back in key order, so the first row read is the first one stored.
        const EveryColumnRecord& expected = i == 0 ? row : second;
        const EveryColumnRecord& got = read[i];
        EXPECT_EQ(std::tie(got.id, got.flag, got.tiny, got.small, got.kind, got.unsignedId, got.big,
                           got.single, got.wide, got.text, got.bytes, got.maybe),
                  std::tie(expected.id, expected.flag, expected.tiny, expected.small, expected.kind,
                           expected.unsignedId, expected.big, expected.single, expected.wide, expected.text,
                           expected.bytes, expected.maybe));
        EXPECT_EQ(got.span.Ticks(), expected.span.Ticks());
        EXPECT_EQ(got.at.Ticks(), expected.at.Ticks()) << "to the tick";
    }
}

TEST_F(LocalDBManagerTest, ADateKeepsItsInstantToTheTickAcrossATimeZoneChange) {
    Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(9));
    AmenityMst row = amenity(1, "opening");
    // This is the last tick of 2019 in local time, so any rounding up would move it into the next
    // day and year.
    row.openAt = DateTime(2019, 12, 31, 23, 59, 59, 999, Solvane::DateTimeKind::Local).AddTicks(9'999);
    const std::int64_t instant = row.openAt.ToUniversalTime().Ticks();
    store(std::vector<AmenityMst>{row});

    // The same moment is 14:59:59 in UTC, so a device five hours behind UTC has to show 09:59:59
    // instead of 23:59:59.
    Engine::DeviceClock::SetZoneOffsetForTests(std::chrono::hours(-5));
    const DateTime read = all<AmenityMst>().at(0).openAt;
    EXPECT_EQ(read.ToUniversalTime().Ticks(), instant) << "the same moment, not the same wall clock";
    EXPECT_EQ(read.Ticks(), instant - Solvane::TimeSpan::TicksPerHour * 5)
        << "read as the new zone's local time";
    EXPECT_EQ(read.Kind(), Solvane::DateTimeKind::Local);
}

TEST_F(LocalDBManagerTest, ABatchIsStoredWholeOrNotAtAll) {
    store(std::vector<AmenityMst>{amenity(9, "kept")});
    // The third row repeats key 1 after two rows have gone in, so those two must be rolled back as
    // well.
    EXPECT_THROW(store(std::vector<AmenityMst>{amenity(1, "a"), amenity(2, "b"), amenity(1, "again")}),
                 SQLite::Exception);
    EXPECT_THAT(namesOf(all<AmenityMst>()), ElementsAre("kept"))
        << "a repeated key in a plain batch stores none";

    store(std::vector<AmenityMst>{amenity(1, "a"), amenity(2, "b")}, InsertType::OrReplace);
    // The batch lists key 2 before key 1, yet the read below returns key order, with "kept" last
    // because its key is 9.
    store(std::vector<AmenityMst>{amenity(2, "b2"), amenity(1, "a2")}, InsertType::OrReplace);
    EXPECT_THAT(namesOf(all<AmenityMst>()), ElementsAre("a2", "b2", "kept"))
        << "one row per key, the last values";
}

TEST_F(LocalDBManagerTest, RowsComeInKeyOrderOrInInsertionOrderForWideKeys) {
    // Inserted as 30, 10, 20 and read as 10, 20, 30, since the key is the row id.
    store(std::vector<AmenityMst>{amenity(30, "c"), amenity(10, "a"), amenity(20, "b")});
    EXPECT_THAT(namesOf(all<AmenityMst>()), ElementsAre("a", "b", "c"));

    // The wide keys run 300, 100, 200. Sorted by key the labels would read second, third, first;
    // the row id keeps them in the order of insertion.
    std::vector<PresentDataRecord> presents(3);
    presents[0].presentDataId = 300;
    presents[0].label = "first";
    presents[1].presentDataId = 100;
    presents[1].label = "second";
    presents[2].presentDataId = 200;
    presents[2].label = "third";
    store(presents);
    std::vector<std::string> labels;
    for (const PresentDataRecord& row : all<PresentDataRecord>()) {
        labels.push_back(row.label);
    }
    EXPECT_THAT(labels, ElementsAre("first", "second", "third"));
}

TEST_F(LocalDBManagerTest, ThePlainInsertOfANumberedKeyTakesTheDatabasesNumbers) {
    std::vector<RewardMst> rewards(3);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        rewards[i].primaryKey = 70;  // what the server sent is not used
        rewards[i].rewardId = static_cast<std::int32_t>(100 + i);
    }
    // Forced, because no file exists yet; the new table starts numbering at 1.
    LocalDBManager::RecreateTable<RewardMst>(true);
    // Called directly rather than through the store helper, so that the numbers written back reach
    // this vector.
    LocalDBManager::LocalInsertData(rewards, InsertType::Default, nullptr);
    EXPECT_EQ(rewards[0].primaryKey, 1) << "written back";
    EXPECT_EQ(rewards[2].primaryKey, 3);
    std::vector<std::int32_t> keys;
    for (const RewardMst& row : all<RewardMst>()) {
        // Packs key and reward into one number: key 2 with reward 101 gives 2101, so one
        // comparison checks both.
        keys.push_back(row.primaryKey * 1000 + row.rewardId);
    }
    EXPECT_THAT(keys, ElementsAre(1100, 2101, 3102));

    // Key 2 belongs to the row with reward 101, which this row has to overwrite.
    std::vector<RewardMst> replaced(1);
    replaced[0].primaryKey = 2;
    replaced[0].rewardId = 555;
    LocalDBManager::LocalInsertData(replaced, InsertType::OrReplace, nullptr);
    EXPECT_EQ(
        LocalDBManager::GetDataSync<RewardMst>(RecordCondition<RewardMst>::Equals(&RewardMst::primaryKey, 2))
            .at(0)
            .rewardId,
        555)
        << "insert-or-replace writes the key it carries";
}

TEST_F(LocalDBManagerTest, AClassNeverWrittenReadsAsNoRows) {
    TestSupport::LogCapture log;
    EXPECT_THAT(all<AmenityMst>(), IsEmpty());
    EXPECT_EQ(log.Count("LocalDBManagerTests.(anonymous namespace).AmenityMst:"), 1u)
        << "the failed open is logged";
    EXPECT_FALSE(fs::exists(LocalDBManager::localCachePath<AmenityMst>())) << "a read makes no file";
    // Counting differs from reading here: a read of a missing file gives no rows, while a count
    // throws.
    EXPECT_THROW(LocalDBManager::GetCountSync<AmenityMst>(), SQLite::Exception);

    bool succeeded = false;
    LocalDBManager::GetDataAsync<AmenityMst>(
        [&](std::vector<AmenityMst> rows) { succeeded = rows.empty(); },
        [](std::exception_ptr) { ADD_FAILURE() << "no error expected"; });
    // The callbacks write to locals by reference, so the queue has to be emptied before those are
    // checked and go out of scope.
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(succeeded);
}

TEST_F(LocalDBManagerTest, AConditionPicksTheRowsWhoseColumnsEqualItsValues) {
    store(std::vector<AmenityMst>{amenity(1, "a", 5), amenity(2, "b", 5), amenity(3, "c", 6)});
    using Where = RecordCondition<AmenityMst>;
    EXPECT_THAT(namesOf(LocalDBManager::GetDataSync(Where::Equals(&AmenityMst::amenityMstId, 2))),
                ElementsAre("b"));
    // The price is passed as a 64-bit value to match the type of the field.
    EXPECT_THAT(namesOf(LocalDBManager::GetDataSync(Where::Equals(&AmenityMst::price, std::int64_t{5}))),
                ElementsAre("a", "b"));
    // Price 5 alone matches a and b; the added name leaves only a.
    EXPECT_THAT(
        namesOf(LocalDBManager::GetDataSync(
            Where::Equals(&AmenityMst::price, std::int64_t{5}).And(&AmenityMst::name, std::string("a")))),
        ElementsAre("a"));
    EXPECT_EQ(LocalDBManager::GetCountSync<AmenityMst>(), 3);
    // Pasted between quotes, this text would turn the condition into one that is true for all
    // three rows, and the count would be 3 instead of 0.
    EXPECT_EQ(LocalDBManager::GetCountSync(Where::Equals(&AmenityMst::name, std::string("' or 1=1 --"))), 0)
        << "a value is bound, never part of the statement";
}

TEST_F(LocalDBManagerTest, EveryWriteBringsTheTableUpToTheClassesLayoutFirst) {
    std::vector<before::ItemRecord> old(1);
    old[0].itemId = 1;
    old[0].itemNum = 5;
    // Creates the file with two columns, the state an older client would leave behind.
    store(old);

    std::vector<after::ItemRecord> grown(1);
    grown[0].itemId = 2;
    grown[0].note = "new";
    // The missing note column has to be added before the insert, since the new row carries a value
    // for it.
    store(grown);  // a plain batch into the existing file
    const std::vector<after::ItemRecord> read = all<after::ItemRecord>();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].itemNum, 5);
    EXPECT_EQ(read[0].note, "") << "an old row reads the new column as empty";
    EXPECT_EQ(read[1].note, "new");
    // The older class is read by the columns it knows, so the extra one does not disturb it.
    EXPECT_EQ(all<before::ItemRecord>().size(), 2u) << "the older layout still reads its columns";
}

TEST_F(LocalDBManagerTest, AWholeAnswerStoresEachRecordClassInItsOwnFile) {
    FormationRes res;
    res.getSceneTeamFormation.emplace();
    res.getSceneTeamFormation->amenities = {amenity(1, "a"), amenity(2, "b")};
    // One row of a class without a usable layout. The other list of that sort stays empty as an
    // optional and adds no failure.
    res.unstorable.emplace(1);
    res.pages.resize(1);
    // Same class as the rows above but reached through the list of pages; all three must end up in
    // one table.
    res.pages[0].amenities = {amenity(3, "from a list of containers")};
    res.pages[0].presents.resize(1);
    res.pages[0].presents[0].presentDataId = 77;

    TestSupport::LogCapture log;
    int failures = 0;
    LocalDBManager::RegistrationDataAtLocalDB(res, InsertType::OrReplace, [&] { ++failures; });
    EXPECT_EQ(failures, 1) << "only the class that cannot be stored fails";
    EXPECT_EQ(log.Count("LocalDBManagerTests.(anonymous namespace).ListRecord:Don't know about"), 1u);
    EXPECT_THAT(namesOf(all<AmenityMst>()), ElementsAre("a", "b", "from a list of containers"));
    EXPECT_EQ(all<PresentDataRecord>().at(0).presentDataId, 77)
        << "the classes after the failed one are stored too";

    // Adds a fourth row under a new key, so the three stored before have to remain.
    SingleRes single;
    single.one = amenity(4, "one record");
    LocalDBManager::RegistrationDataAtLocalDB(single, InsertType::OrReplace, nullptr);
    EXPECT_EQ(all<AmenityMst>().size(), 4u);
}

TEST_F(LocalDBManagerTest, AMemberKeptAsAPropertyOrLeftEmptyIsNotStored) {
    PropertyRes res;
    res.updated.amenities = {amenity(1, "behind a property")};
    LocalDBManager::RegistrationDataAtLocalDB(res, InsertType::OrReplace, [] { ADD_FAILURE(); });
    // All optionals are unset and the list of pages is empty, so the walk meets no record at all
    // and reports no failure.
    FormationRes empty;
    LocalDBManager::RegistrationDataAtLocalDB(empty, InsertType::OrReplace, [] { ADD_FAILURE(); });
    EXPECT_FALSE(fs::exists(LocalDBManager::localCachePath<AmenityMst>()));
}

TEST_F(LocalDBManagerTest, TheWorkersStoreReportsOnTheWorkerOnceForSuccessOrPerFailedClass) {
    FormationRes good;
    good.getSceneTeamFormation.emplace();
    good.getSceneTeamFormation->amenities = {amenity(1, "a")};
    FormationRes bad = good;
    bad.unstorable.emplace(1);
    // An empty list still counts as a failure, because the table is made before any row is
    // inserted and this class has no possible table.
    bad.alsoUnstorable.emplace();

    TestSupport::LogCapture log;
    std::vector<std::string> calls;
    std::mutex mutex;
    // Records the thread along with the event. The lock is needed because the callbacks run on the
    // worker while the vector belongs to the test's thread.
    const auto note = [&](const std::string& what) {
        std::lock_guard lock(mutex);
        calls.push_back(what + (Engine::BackgroundThread::IsCurrent() ? "@worker" : "@main"));
    };
    LocalDBManager::RegistrationDataAtLocalDBAsync(
        good, InsertType::Default, [&] { note("good success"); }, [&] { note("good failed"); });
    // The answer still carries the amenity with key 1 that the first store has written. A plain
    // insert would fail on the repeated key and add a third failure.
    LocalDBManager::RegistrationDataAtLocalDBAsync(
        bad, InsertType::OrReplace, [&] { note("bad success"); }, [&] { note("bad failed"); });
    ASSERT_TRUE(Drain());
    std::lock_guard lock(mutex);
    // The first answer's report comes before the second's, so the worker takes the stores in the
    // order they were queued. Once a class has failed, success is not reported.
    EXPECT_THAT(calls, ElementsAre("good success@worker", "bad failed@worker", "bad failed@worker"));
}

TEST_F(LocalDBManagerTest, DeletesTakeRowsByTheirKeysAndNeverMakeAFile) {
    // These four calls run before anything is stored; none may throw or create the file.
    LocalDBManager::Delete<AmenityMst>(1);
    LocalDBManager::DeleteList(std::vector<AmenityMst>{amenity(1, "a")});
    LocalDBManager::DeleteAll<AmenityMst>();
    LocalDBManager::DeleteAllTargetType<AmenityMst>();
    EXPECT_FALSE(fs::exists(LocalDBManager::localCachePath<AmenityMst>()))
        << "a class without a file is left alone";

    store(std::vector<AmenityMst>{amenity(1, "a"), amenity(2, "b"), amenity(3, "c"), amenity(4, "d")});
    LocalDBManager::Delete<AmenityMst>(2);
    EXPECT_THAT(namesOf(all<AmenityMst>()), ElementsAre("a", "c", "d"));
    // Only the key of each row passed in is used: the name "whatever" does not match the stored
    // "a", and row 1 is deleted all the same.
    LocalDBManager::DeleteList(std::vector<AmenityMst>{amenity(1, "whatever"), amenity(4, "")});
    EXPECT_THAT(namesOf(all<AmenityMst>()), ElementsAre("c"));
    LocalDBManager::DeleteAll<AmenityMst>();
    EXPECT_THAT(all<AmenityMst>(), IsEmpty());
}

TEST_F(LocalDBManagerTest, RecreatingEmptiesTheTableAndMakesAFileOnlyWhenForced) {
    LocalDBManager::RecreateTable<AmenityMst>(false);
    EXPECT_FALSE(fs::exists(LocalDBManager::localCachePath<AmenityMst>()));
    LocalDBManager::RecreateTable<AmenityMst>(true);
    // The count throws when there is no table, so a result of 0 proves that the forced call made
    // one.
    EXPECT_EQ(LocalDBManager::GetCountSync<AmenityMst>(), 0);

    store(std::vector<AmenityMst>{amenity(1, "a")});
    LocalDBManager::RecreateTable<AmenityMst>(false);
    EXPECT_THAT(all<AmenityMst>(), IsEmpty());

    store(std::vector<AmenityMst>{amenity(1, "a")});
    bool endedOnWorker = false;
    // Runs the recreation on the worker and calls back there, so the flag may be read only after
    // the drain.
    LocalDBManager::RecreateTableDelay<AmenityMst>(
        [&] { endedOnWorker = Engine::BackgroundThread::IsCurrent(); });
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(endedOnWorker);
    EXPECT_THAT(all<AmenityMst>(), IsEmpty());
}

TEST_F(LocalDBManagerTest, ARecreationThatFailsKeepsTheTableAndStillReportsItsEnd) {
    std::vector<after::ItemRecord> rows(2);
    rows[0].itemId = 1;
    rows[1].itemId = 2;
    store(rows);
    TestSupport::LogCapture log;
    // The broken layout shares this file, so its recreation drops the real table before failing to
    // make the new one. Both steps have to be in one transaction for the rows to survive.
    EXPECT_THROW(LocalDBManager::RecreateTable<after::Broken::ItemRecord>(false), std::runtime_error);
    EXPECT_EQ(all<after::ItemRecord>().size(), 2u) << "the drop is undone";

    bool ended = false;
    LocalDBManager::RecreateTableDelay<after::Broken::ItemRecord>([&] { ended = true; });
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(ended) << "whoever waits for the end is not left waiting";
    // The capture covers both attempts, yet one line is expected: the direct call throws to its
    // caller, and the delayed one, having nobody to throw to, logs.
    EXPECT_EQ(log.Count("ItemRecord:Don't know about"), 1u);
    EXPECT_EQ(all<after::ItemRecord>().size(), 2u);
}

TEST_F(LocalDBManagerTest, MigrationRewritesTheTableInTheNewLayoutOrLeavesItAsItWas) {
    std::exception_ptr missing;
    LocalDBManager::Migrate<after::ItemRecord>([] { ADD_FAILURE(); },
                                               [&](std::exception_ptr e) { missing = e; });
    // Read without draining first: a missing file is reported before Migrate returns. Rethrowing
    // an empty pointer would be undefined, so this depends on the callback having run.
    EXPECT_THROW(std::rethrow_exception(missing), Solvane::FileNotFoundError);

    // The rows carry 10, 20 and 30, so a lost or swapped row shows in the values and not only in
    // the count.
    std::vector<before::ItemRecord> old(3);
    for (int i = 0; i < 3; ++i) {
        old[i].itemId = i + 1;
        old[i].itemNum = 10 * (i + 1);
    }
    store(old);

    TestSupport::LogCapture log;
    std::exception_ptr failed;
    // Fails after the old table is gone, the worst moment for the rows; undoing the transaction
    // brings them back.
    LocalDBManager::Migrate<after::Broken::ItemRecord>([] { ADD_FAILURE(); },
                                                       [&](std::exception_ptr e) { failed = e; });
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(failed) << "the new layout cannot be made after the old table was dropped";
    EXPECT_EQ(all<before::ItemRecord>().size(), 3u) << "a migration failing midway keeps every row";
    EXPECT_EQ(all<before::ItemRecord>().at(2).itemNum, 30);

    bool migrated = false;
    LocalDBManager::Migrate<after::ItemRecord>([&] { migrated = true; },
                                               [](std::exception_ptr) { ADD_FAILURE(); });
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(migrated);
    // The table now has the new layout's columns in their declared order, with note at the end.
    EXPECT_THAT(columnsOf<after::ItemRecord>(),
                ElementsAre("itemId integer key not null", "itemNum integer", "note varchar"));
    EXPECT_EQ(all<after::ItemRecord>().size(), 3u);
    EXPECT_EQ(all<after::ItemRecord>().at(1).itemNum, 20);
}

TEST_F(LocalDBManagerTest, AReadOfADamagedFileFailsWithItsResultName) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first read.
    std::ofstream(LocalDBManager::localCachePath<AmenityMst>())
        << "this is not a database, not even close to one";
    // A file that exists but cannot be read is an error, unlike a missing one, which reads as no
    // rows.
    EXPECT_THROW(all<AmenityMst>(), SQLite::Exception);

    TestSupport::LogCapture log;
    std::exception_ptr failed;
    LocalDBManager::GetDataAsync<AmenityMst>([](std::vector<AmenityMst>) { ADD_FAILURE(); },
                                             [&](std::exception_ptr e) { failed = e; });
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(failed);
    // The capture was opened after the direct read, so the single line comes from the read on the
    // worker. It joins the class name to SQLite's own message.
    EXPECT_EQ(log.Count("AmenityMst:file is not a database"), 1u);
}

}  // namespace
}  // namespace LocalDBManagerTests
