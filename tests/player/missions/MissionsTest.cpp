#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/missions/Missions.h"
#include "player/prefs/TowerEventOption.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace MissionsTests {
namespace {

using namespace Brevant::App::ClientData;
using Brevant::App::ClientData::Prefs::TowerEventOption;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using GameMode = Brevant::Define::GameDefine::GameMode;

EventEffectMst boostRow(std::int32_t id, std::int32_t eventId, std::int32_t area, std::int32_t member) {
    EventEffectMst row;
    row.eventEffectMstId = id;
    row.eventId = eventId;
    row.areaId = area;
    row.eventEffect = R"([{"memberId":)" + std::to_string(member) + R"(,"skillLv":1,"effect":10,"icon":1}])";
    return row;
}

std::vector<std::int32_t> boostedMembers() {
    std::vector<std::int32_t> members;
    for (const auto& boost : DataManager::Instance().GetMissions().GetActiveEventBoosts()) {
        members.push_back(boost.memberId);
    }
    return members;
}

// A tower event (event 5) runs now; its boosts differ by area, the second area's row listed first. An
// ended macaron event (event 6) has boosts of its own.
class MissionsTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        EventCycleMst ended;
        ended.eventCycleMstId = 1;
        ended.eventId = 6;
        ended.eventType = 1;
        ended.eventStartTime = hoursFromNow(-5);
        ended.eventEndTime = hoursFromNow(-1);
        EventCycleMst tower = ended;
        tower.eventCycleMstId = 2;
        tower.eventId = 5;
        tower.eventType = 2;
        tower.eventEndTime = hoursFromNow(1);
        Fill(EventMasterTables::Current().eventCycles, std::vector<EventCycleMst>{ended, tower});
        Fill(
            EventMasterTables::Current().eventEffects,
            std::vector<EventEffectMst>{boostRow(1, 6, 0, 60), boostRow(2, 5, 2, 52), boostRow(3, 5, 1, 51)});
    }
};

TEST_F(MissionsTest, TheRunningEventsBoostsOfTheTowerAreaPlayed) {
    DataManager::Instance().GameMode = GameMode::Tower;
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{51}) << "the first area while none is stored";
    TowerEventOption option;
    option.SetTowerEventOption(2, 60, false);
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{52}) << "the area the tower page stored";
    DataManager::Instance().GameMode = GameMode::None;
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{52}) << "outside a play the event's first row";
}

TEST_F(MissionsTest, NoBoostsOnceNoEventRuns) {
    DataManager::Instance().GameMode = GameMode::Macaron;
    Solvane::Http::Util::ServerTime::SetNow(hoursFromNow(2));
    EXPECT_TRUE(boostedMembers().empty()) << "the ended event's boosts do not count";
}

TEST(MissionsCacheTest, TheTowerSetIsCopiedForAPlayOnlyWithAMissionChosen) {
    Brevant::App::ClientData::Missions missions;
    missions.SaveCacheEventTower();
    EXPECT_EQ(missions.CacheEventTower, nullptr) << "no mission chosen, nothing copied";

    missions.EventTower().SetCurrentMission(EventTowerMissions::TowerMission{.MissionId = 4, .AreaId = 2});
    missions.SaveCacheEventTower();
    ASSERT_NE(missions.CacheEventTower, nullptr);
    missions.EventTower().SetCurrentMission(EventTowerMissions::TowerMission{.MissionId = 5, .AreaId = 3});
    EXPECT_EQ(missions.CacheEventTower->CurrentMission()->MissionId, 4)
        << "the copy keeps the play's mission";
    EXPECT_EQ(missions.CacheEventTower->CurrentMission()->AreaId, 2);

    const auto copied = missions.CacheEventTower;
    missions.EventTower().SetCurrentMission(std::nullopt);
    missions.SaveCacheEventTower();
    EXPECT_EQ(missions.CacheEventTower, copied) << "without a current mission the last copy stays";
}

}  // namespace
}  // namespace MissionsTests
