/*
 * Checks that a key-value store answers defaults for an absent key, writes each value to the
 * device preferences under a name built from the tag, and still finds it after a restart. One tag
 * serves the whole test, so each step relies on what the step before stored.
 */
#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "storage/StorageFixture.h"
#include "storage/kvs/SaveDataManager.h"

namespace SaveDataManagerTests {
namespace {

using Brevant::Core::Manager::SaveDataManager;
using Tag = SaveDataManager::SaveDataTag;

class SaveDataManagerTest : public StorageTests::StorageFixture {};

TEST_F(SaveDataManagerTest, ValuesLiveUnderTheTagsKeyAndOutliveTheRun) {
    SaveDataManager::Startup();
    SaveDataManager& data = *SaveDataManager::Instance();
    EXPECT_FALSE(data.HasKey(Tag::LastPlayedMusic));
    EXPECT_EQ(data.GetInt(Tag::LastPlayedMusic), 0);
    EXPECT_EQ(data.GetInt(Tag::LastPlayedMusic, 12), 12);
    EXPECT_EQ(data.GetString(Tag::LastPlayedMusic), "");

    data.SetInt(Tag::LastPlayedMusic, 1203);
    EXPECT_EQ(Engine::Preferences::GetInt("SaveDataTag_LastPlayedMusic"), 1203);
    Restart();
    SaveDataManager& again = *SaveDataManager::Instance();
    EXPECT_TRUE(again.HasKey(Tag::LastPlayedMusic));
    EXPECT_EQ(again.GetInt(Tag::LastPlayedMusic), 1203) << "written to the device at once";

    again.SetFloat(Tag::LastPlayedMusic, 0.5f);
    EXPECT_EQ(again.GetFloat(Tag::LastPlayedMusic), 0.5f);
    // The float replaced 1203 under the same key, so an int read finds no int and gives the
    // caller's -1, not a converted 0.
    EXPECT_EQ(again.GetInt(Tag::LastPlayedMusic, -1), -1) << "a key holds one type at a time";
    again.SetString(Tag::LastPlayedMusic, "stage");
    Restart();
    EXPECT_EQ(SaveDataManager::Instance()->GetString(Tag::LastPlayedMusic), "stage");
}

}  // namespace
}  // namespace SaveDataManagerTests
