/*
 * Checks how objects are saved in the preference store under the key their class states, and what
 * a read gives when the entry is missing, damaged, of another class or in an old layout. The small
 * stored classes below each bring out one of these cases. SetData writes an entry, SafeGetDataSync
 * falls back to defaults where GetDataSync lets the failure through, and the tests look at the raw
 * text in Preferences to tell an emptied entry from one that is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/device/Preferences.h"
#include "foundation/data/Base64.h"
#include "foundation/records/MsgPackFormatError.h"
#include "foundation/records/Record.h"
#include "foundation/records/RecordProperties.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/StorageFixture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/kvs/SerializeUtil.h"
#include "storage/kvs/StoredKey.h"

namespace KvsManagerTests {
namespace {

using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::SerializeUtil;
using Engine::Preferences;
using StoredValueBase = Brevant::Common::Utility::StoredValueBase;

class Option : public StoredValueBase {
public:
    Option() : Volume(10) {}
    // Changes a stored field as well as the counter, so a test can see both that the hook ran and
    // that it ran before the object was serialised.
    void BeforeSave() override {
        ++beforeSaves;
        Stamp = "saved";
    }

    std::int32_t Volume;
    std::string Stamp;
    int beforeSaves = 0;  // not stored

    void SetHidden(std::int32_t value) { hidden_ = value; }
    std::int32_t Hidden() const { return hidden_; }

    // The record names the private hidden_ and leaves out beforeSaves, and this list decides what
    // is stored, not the access of a field.
    SOLVANE_RECORD(Option, Volume, Stamp, hidden_)
    SOLVANE_STORED_KEY(Option, "Tests.KvsManagerTests.Option")

private:
    std::int32_t hidden_ = 0;
};

// An option whose old form is a flag array of another length.
class Filter : public StoredValueBase {
public:
    bool IsDiffFormat() override { return Flags.size() != 3; }
    std::vector<bool> Flags = std::vector<bool>(3, true);
    SOLVANE_RECORD(Filter, Flags)
    SOLVANE_STORED_KEY(Filter, "Tests.KvsManagerTests.Filter")
};

// Even a fresh one reports an old layout.
class AlwaysOld : public StoredValueBase {
public:
    bool IsDiffFormat() override { return true; }
    std::int32_t Value = 4;
    SOLVANE_RECORD(AlwaysOld, Value)
    SOLVANE_STORED_KEY(AlwaysOld, "Tests.KvsManagerTests.AlwaysOld")
};

// Has a Volume like Option, so that its text under Option's key has to be refused for its class
// and not for a field that is missing.
class Other : public StoredValueBase {
public:
    std::int32_t Volume = 0;
    SOLVANE_RECORD(Other, Volume)
    SOLVANE_STORED_KEY(Other, "Tests.KvsManagerTests.Other")
};

// What SetDataRecursive walks: stored objects among public fields, at any depth, in lists too.
struct Holder {
    Option option;
    std::vector<Other> others;
    Filter behindAProperty;
    std::int32_t count = 0;
    // behindAProperty is part of the record like the other fields; its entry in the property list
    // below is what keeps the recursive save from walking into it.
    SOLVANE_RECORD(Holder, option, others, behindAProperty, count)
    SOLVANE_PROPERTIES(Holder, behindAProperty)
};
struct Outer {
    std::optional<Holder> holder;
    SOLVANE_RECORD(Outer, holder)
};

class KvsManagerTest : public StorageTests::StorageFixture {
protected:
    static KvsManager& kvs() { return KvsManager::Instance(); }
    static std::string entry(std::string_view key) {
        // The fallback text keeps a missing entry apart from an emptied one, which reads as an
        // empty string.
        return Preferences::GetString(std::string(key), "(absent)");
    }
    template <class T>
    static std::string entry() {
        return entry(T::StoredKey);
    }
};

TEST_F(KvsManagerTest, ASafeReadOfAClassNeverSavedGivesDefaultsAndLeavesNoEntry) {
    const Option read = kvs().SafeGetDataSync<Option>();
    EXPECT_EQ(read.Volume, 10);
    EXPECT_FALSE(kvs().HasKey<Option>());
    // The plain read reports a missing entry as nullopt, while the safe read above hands out a
    // default object.
    EXPECT_EQ(kvs().GetDataSync<Option>(), std::nullopt);
}

TEST_F(KvsManagerTest, ASavedObjectReadsBackEqualInEveryFieldAndOutlivesTheRun) {
    Option option;
    option.Volume = 3;
    option.SetHidden(99);
    kvs().SetData(option);
    EXPECT_EQ(option.beforeSaves, 1) << "BeforeSave runs once";
    EXPECT_EQ(kvs().SafeGetDataSync<Option>().Stamp, "saved") << "and before the object is serialised";

    Restart();  // the preference store is read again from its file
    const Option read = kvs().SafeGetDataSync<Option>();
    EXPECT_EQ(read.Volume, 3);
    EXPECT_EQ(read.Hidden(), 99) << "private fields too";
    // Serialising the object read back gives the very text in the store, which compares the stored
    // fields all at once.
    EXPECT_EQ(entry<Option>(), SerializeUtil::SerializeObject(read)) << "kept under the key the class states";
}

TEST_F(KvsManagerTest, AnEntryThatDoesNotReadBackGivesDefaultsAndIsEmptied) {
    Option saved;
    saved.Volume = 1;
    kvs().SetData(saved);
    std::vector<std::uint8_t> bytes = Solvane::Base64::Decode(entry<Option>());
    // Half of the bytes are encoded again, so the text is valid Base64 and the read fails only in
    // the object's own data.
    bytes.resize(bytes.size() / 2);
    Other other;
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not Base64", "%%%"},
        {"cut short", Solvane::Base64::Encode(bytes)},
        {"another class's object", SerializeUtil::SerializeObject(other)},
    };
    for (const Case& c : cases) {
        // Written anew for each case because the safe read empties the entry. The 10 expected next
        // is the constructor's default and not the 1 saved above.
        Preferences::SetString(std::string(Option::StoredKey), c.text);
        EXPECT_EQ(kvs().SafeGetDataSync<Option>().Volume, 10) << c.what;
        EXPECT_EQ(entry<Option>(), "") << c.what;
        EXPECT_TRUE(kvs().HasKey<Option>()) << c.what;
    }
    // The loop left the entry empty, so the foreign object is put back before the plain read.
    Preferences::SetString(std::string(Option::StoredKey), SerializeUtil::SerializeObject(other));
    EXPECT_THROW(kvs().GetDataSync<Option>(), std::bad_cast) << "only the safe read hides it";
}

TEST_F(KvsManagerTest, AnObjectInAnOldLayoutGivesDefaultsAndIsEmptied) {
    Filter old;
    // Two flags where the class expects three: 2 != 3 makes IsDiffFormat true once the object has
    // been read.
    old.Flags = {true, false};
    kvs().SetData(old);
    EXPECT_EQ(kvs().SafeGetDataSync<Filter>().Flags, std::vector<bool>(3, true));
    EXPECT_EQ(entry<Filter>(), "");

    // Nothing was saved for this class, yet an emptied entry is there afterwards. A missing entry
    // stays missing, as with Option in the first test, only if the default does not report an old
    // layout.
    EXPECT_EQ(kvs().SafeGetDataSync<AlwaysOld>().Value, 4)
        << "a default that reports an old layout still serves";
    EXPECT_EQ(entry<AlwaysOld>(), "") << "and its entry is emptied each time";
}

TEST_F(KvsManagerTest, DeleteEmptiesTheEntryAndDeleteKeyRemovesIt) {
    Option option;
    option.Volume = 2;
    kvs().SetData(option);
    kvs().Delete<Option>();
    EXPECT_TRUE(kvs().HasKey<Option>()) << "an emptied entry still counts";
    EXPECT_EQ(kvs().SafeGetDataSync<Option>().Volume, 10);
    kvs().DeleteKey<Option>();
    EXPECT_FALSE(kvs().HasKey<Option>());
}

TEST_F(KvsManagerTest, TheDataResetEmptiesItsListAndNothingElse) {
    for (std::string_view key : KvsManager::ResetKeys) {
        Preferences::SetString(std::string(key), "kept?");
    }
    // A key outside the reset list, which has to come through the reset unchanged.
    Preferences::SetString("Brevant.App.ClientData.Prefs.ManagedVersion+Master", "kept");
    kvs().DeleteValues();
    for (std::string_view key : KvsManager::ResetKeys) {
        EXPECT_EQ(entry(key), "") << key;
    }
    EXPECT_EQ(entry("Brevant.App.ClientData.Prefs.ManagedVersion+Master"), "kept");
    // Pins the size of the list, so a key added to it or dropped from it has to be changed here as
    // well.
    EXPECT_EQ(KvsManager::ResetKeys.size(), 28u);
}

TEST_F(KvsManagerTest, TheRecursiveSaveStoresEveryStoredObjectAmongThePublicFields) {
    Outer outer;
    outer.holder.emplace();
    outer.holder->option.Volume = 6;
    // Both elements are saved under the one key of their class, first Volume 0 and then 8, so 8 is
    // what remains.
    outer.holder->others.resize(2);
    outer.holder->others[1].Volume = 8;
    kvs().SetDataRecursive(outer);
    EXPECT_EQ(kvs().SafeGetDataSync<Option>().Volume, 6);
    EXPECT_EQ(kvs().SafeGetDataSync<Other>().Volume, 8) << "one entry per class: the last one saved";
    EXPECT_FALSE(kvs().HasKey<Filter>()) << "a property is not walked";

    Other alone;
    alone.Volume = 1;
    // The object passed in is itself a stored one, so it is saved directly and not only searched
    // for others.
    kvs().SetDataRecursive(alone);
    EXPECT_EQ(kvs().SafeGetDataSync<Other>().Volume, 1);
    Outer empty;
    // With no holder there is nothing to walk; the test passes if the call returns without
    // throwing.
    kvs().SetDataRecursive(empty);
}

}  // namespace
}  // namespace KvsManagerTests
