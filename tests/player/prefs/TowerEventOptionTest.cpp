/*
 * Checks how a tower event option maps an area and a difficulty to a mission id, takes its
 * starting ids and saves what was played. The first two tests work on the option in memory, while
 * the third fills the event table, syncs the running event and reads the saved copy back from the
 * key-value store. Normal areas hold 50 ids each from 1, hard areas 20 each from 151.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/prefs/TowerEventOption.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"

namespace {
namespace TowerEventOptionTests {

using Brevant::App::ClientData::Prefs::TowerEventOption;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::KvsManager;
using namespace Brevant::Data::TypeMap::MasterData;

class TowerEventOptionTest : public PlayerTests::UserFixture {};

TEST_F(TowerEventOptionTest, TheLastMissionIsTheStoredOneOnlyWithinItsArea) {
    struct Case {
        std::int32_t areaId;
        bool isHard;
        std::int32_t stored;
        std::int32_t expected;
    };
    // The stored id goes into all three areas of both lists, so whichever area is asked finds it
    // there. An id outside the area's range gives the area's first id: hard area 3 runs from 191
    // to 210, so 211 comes back as 191.
    for (const Case& c : std::vector<Case>{{1, false, 50, 50},    // the area's last id
                                           {1, false, 51, 1},     // the next area's first
                                           {2, false, 50, 51},    // the previous area's last
                                           {3, false, 101, 101},  // the area's first
                                           {1, true, 151, 151},
                                           {1, true, 150, 151},  // the last normal id
                                           {3, true, 210, 210},
                                           {3, true, 211, 191}}) {
        TowerEventOption option;
        option.Init({c.stored, c.stored, c.stored}, {c.stored, c.stored, c.stored});
        EXPECT_EQ(option.GetLastPlayedMissionId(c.areaId, c.isHard), c.expected)
            << "area " << c.areaId << (c.isHard ? " hard" : "") << " stored " << c.stored;
        // Init is given no difficulty, so it is the read itself that sets IsHard.
        EXPECT_EQ(option.IsHard, c.isHard);
    }
    TowerEventOption option;
    EXPECT_EQ(option.GetLastPlayedMissionId(0, false), 1) << "an area outside 1 to 3 never goes below 1";
    // The normal formula simply runs on: (4 - 1) * 50 + 1 = 151. Area 0 would give -49, which is
    // raised to 1.
    EXPECT_EQ(option.GetLastPlayedMissionId(4, false), 151)
        << "an area outside 1 to 3 starts at its own first";
}

TEST_F(TowerEventOptionTest, InitTakesTheEventsFirstIdsOnceAndOnlyThoseGiven) {
    TowerEventOption option;
    option.Init({5, 60}, {160});
    EXPECT_EQ(option.LastPlayedMissionIdArea1, 5);
    EXPECT_EQ(option.LastPlayedMissionIdArea2, 60);
    EXPECT_EQ(option.LastPlayedMissionIdArea3, 101) << "the default stays";
    EXPECT_EQ(option.LastPlayedMissionIdArea1Hard, 160);
    EXPECT_EQ(option.LastPlayedMissionIdArea2Hard, 171);
    EXPECT_TRUE(option.IsInit);
    option.Init({9, 9, 9}, {9, 9, 9});
    EXPECT_EQ(option.LastPlayedMissionIdArea1, 5) << "a second Init changes nothing";
    EXPECT_FALSE(KvsManager::Instance().GetDataSync<TowerEventOption>()) << "Init does not save";
}

TEST_F(TowerEventOptionTest, APlayedMissionIsKeptForTheRunningEventAndSaved) {
    EventCycleMst run;
    run.eventCycleMstId = 1;
    run.eventId = 42;
    // The window reaches an hour to both sides of now, so the event counts as running when the
    // option looks up its id. The table must be filled before the sync that reads it.
    run.eventOpenStartTime = run.eventStartTime = now - Solvane::TimeSpan(1, 0, 0);
    run.eventOpenEndTime = run.eventEndTime = now + Solvane::TimeSpan(1, 0, 0);
    Fill(EventMasterTables::Current().eventCycles, std::vector<EventCycleMst>{run});
    ASSERT_TRUE(DataManager::Instance().SyncEventCycleMst());

    TowerEventOption option;
    option.SetTowerEventOption(2, 75, false);
    option.SetTowerEventOption(3, 20, true);  // outside hard area 3
    // No SetData is called here: SetTowerEventOption has already saved. The second call replaces
    // the last area and difficulty but leaves area 2's 75 alone, and the id 20 is stored as 191,
    // not as given.
    const auto stored = KvsManager::Instance().GetDataSync<TowerEventOption>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->EventId, 42);
    EXPECT_EQ(stored->LastPlayedAreaId, 3);
    EXPECT_TRUE(stored->IsHard);
    EXPECT_EQ(stored->LastPlayedMissionIdArea2, 75);
    EXPECT_EQ(stored->LastPlayedMissionIdArea3Hard, 191);
    EXPECT_EQ(stored->LastPlayedMissionId, 191);
}

}  // namespace TowerEventOptionTests
}  // namespace
