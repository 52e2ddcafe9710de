/*
 * Drives the one Missions store held by DataManager through filled master tables, server answers
 * and a movable server time, and checks its lists, event boosts and play copies. Rows go into the
 * tables first, MakeMissionList turns them into missions, and updates from the server then put new
 * objects in place of old ones. Besides the store, the tests share the game mode and the clock,
 * which decide which boosts and campaigns count. Copies made for a play are kept apart from the
 * lists, so the tests compare object identity as well as values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/UserFixture.h"
#include "player/missions/Missions.h"
#include "player/prefs/TowerEventOption.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"

namespace MissionsTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::App::ClientData::Mission;
using Brevant::App::ClientData::Prefs::TowerEventOption;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::MasterDBManager;
using Brevant::Data::TypeMap::Basic::DailyRecord;
using Brevant::Data::TypeMap::Basic::StageMissionRecord;
using GameMode = Brevant::Define::GameDefine::GameMode;
using TowerPrepare = Brevant::Data::TypeMap::Game::GameTowerEventPrepareRes;
using MacaronPrepare = Brevant::Data::TypeMap::Game::GameEventPrepareRes;

Missions& store() {
    return DataManager::Instance().GetMissions();
}

// The effect text is a list with a single entry, and the member id is what tells rows apart in the
// results. No window is set here; a row gets one from fillBoosts or from the test itself.
EventEffectMst boostRow(std::int32_t id, std::int32_t eventId, std::int32_t area, std::int32_t member) {
    EventEffectMst row;
    row.eventEffectMstId = id;
    row.eventId = eventId;
    row.areaId = area;
    row.eventEffect = R"([{"memberId":)" + std::to_string(member) + R"(,"skillLv":1,"effect":10,"icon":1}])";
    return row;
}

// Asking for the active boosts also leaves its mark on the store, since a list that was found can
// still be read through CacheActiveEventBoosts afterwards.
std::vector<std::int32_t> boostedMembers() {
    std::vector<std::int32_t> members;
    for (const auto& boost : store().GetActiveEventBoosts()) {
        members.push_back(boost.memberId);
    }
    return members;
}

// A tower event (event 5) runs now; its boosts differ by area, the second area's row listed first. An
// ended macaron event (event 6) has boosts of its own.
class MissionsTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        EventCycleMst ended;
        ended.eventCycleMstId = 1;
        ended.eventId = 6;
        ended.eventType = 1;
        ended.eventStartTime = hoursFromNow(-5);
        ended.eventEndTime = hoursFromNow(-1);
        // Copied from the ended event, so both began five hours ago and differ in id, type and
        // end. With one hour left, moving the clock two hours on ends this event too.
        EventCycleMst tower = ended;
        tower.eventCycleMstId = 2;
        tower.eventId = 5;
        tower.eventType = 2;
        tower.eventEndTime = hoursFromNow(1);
        Fill(EventMasterTables::Current().eventCycles, std::vector<EventCycleMst>{ended, tower});
    }

    // Each row in force from five hours ago to five hours on, unless it has a window of its own.
    void fillBoosts(std::vector<EventEffectMst> rows) {
        for (EventEffectMst& row : rows) {
            // An end equal to a default DateTime stands for no window of its own. Both ends are
            // then overwritten, so a row that sets just its start loses it.
            if (row.eventEffectEndTime == Solvane::DateTime()) {
                row.eventEffectStartTime = hoursFromNow(-5);
                row.eventEffectEndTime = hoursFromNow(5);
            }
        }
        Fill(EventMasterTables::Current().eventEffects, rows);
    }
};

// The member ids spell event and area: 52 is event 5 in area 2. Area 2 is listed before area 1, so
// getting 51 first shows a choice by area and not by position, and 60 never appears because event
// 6 has ended. The option object is not handed to the store, which finds the stored area by
// itself.
TEST_F(MissionsTest, TheRunningEventsBoostsOfTheTowerAreaPlayed) {
    fillBoosts({boostRow(1, 6, 0, 60), boostRow(2, 5, 2, 52), boostRow(3, 5, 1, 51), boostRow(4, 5, 0, 50)});
    DataManager::Instance().GameMode = GameMode::Tower;
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{51}) << "the first area while none is stored";
    TowerEventOption option;
    option.SetTowerEventOption(2, 60, false);
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{52}) << "the area the tower page stored";
    DataManager::Instance().GameMode = GameMode::None;
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{50}) << "outside a play the area 0 row";
}

// Four ways to an empty answer are taken in turn: a bonus stage, a row whose window has closed, an
// event that has ended, and at last a cleared cache. The expired row has a window of its own, so
// fillBoosts leaves it closed.
TEST_F(MissionsTest, NoBoostsOnceNoEventRunsOrInABonusStage) {
    EventEffectMst expired = boostRow(2, 5, 1, 51);
    expired.eventEffectStartTime = hoursFromNow(-5);
    expired.eventEffectEndTime = hoursFromNow(-1);
    fillBoosts({boostRow(1, 5, 0, 50), expired});
    DataManager::Instance().GameMode = GameMode::None;
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{50});
    DataManager::Instance().GameMode = GameMode::MacaronBonusStage;
    EXPECT_TRUE(boostedMembers().empty()) << "a bonus stage has none while the event runs";
    EXPECT_EQ(store().CacheActiveEventBoosts().size(), 1u) << "the last list found stays";
    DataManager::Instance().GameMode = GameMode::Tower;
    EXPECT_TRUE(boostedMembers().empty()) << "the area's row is out of its window";
    DataManager::Instance().GameMode = GameMode::Macaron;
    // The area 0 row is in force for five hours, but event 5 ends after one. At two hours the
    // row's window is still open, so the empty list comes from the event's end and not from the
    // row.
    Solvane::Http::Util::ServerTime::SetNow(hoursFromNow(2));
    EXPECT_TRUE(boostedMembers().empty()) << "the ended event's boosts do not count";
    store().CleanEventCache();
    EXPECT_TRUE(store().CacheActiveEventBoosts().empty());
}

// Text with "=>" between key and value is not JSON, so it has to be converted before it can be
// parsed. Values of several types are checked, a true flag among them, as the conversion must
// leave them alone.
TEST_F(MissionsTest, AnEffectTextWithArrowsReadsLikeOneWithColons) {
    EventEffectMst arrows = boostRow(1, 5, 0, 0);
    arrows.eventEffect = R"([{"memberId" => 7, "skillLv" => 2, "effect" => 30, "icon" => 2, "isPickup" => true}])";
    fillBoosts({arrows});
    DataManager::Instance().GameMode = GameMode::None;
    const auto boosts = store().GetActiveEventBoosts();
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0].memberId, 7);
    EXPECT_EQ(boosts[0].skillLv, 2);
    EXPECT_EQ(boosts[0].effect, 30);
    EXPECT_EQ(boosts[0].icon, 2);
    EXPECT_TRUE(boosts[0].isPickup);
}

// Key 1 stays the same while the text changes from member 50 to member 70. A parsed list
// remembered by row key alone would go on answering 50.
TEST_F(MissionsTest, AChangedEffectRowIsReadAgain) {
    fillBoosts({boostRow(1, 5, 0, 50)});
    DataManager::Instance().GameMode = GameMode::None;
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{50});
    std::vector<EventEffectMst> changed{boostRow(1, 5, 0, 70)};
    // The row goes in without fillBoosts, so its window has to be set by hand; without it the row
    // would not be in force and the last check could not tell old from new.
    changed[0].eventEffectStartTime = hoursFromNow(-5);
    changed[0].eventEffectEndTime = hoursFromNow(5);
    Brevant::Core::Manager::LocalDBManager::LocalInsertData(
        changed, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
    // The new row is in the database, but the table has to be expanded again before the store can
    // see it. The assertion on Drain stops the test here rather than letting it compare against
    // rows not yet loaded.
    EventMasterTables::Current().eventEffects.Expand(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(boostedMembers(), std::vector<std::int32_t>{70}) << "the same row with another list";
}

// The row fits the running event, area 0 and the time, so the broken text is the one reason for an
// empty list. The call returns normally instead of throwing.
TEST_F(MissionsTest, AnEffectListThatDoesNotReadGivesNoBoosts) {
    EventEffectMst broken = boostRow(1, 5, 0, 0);
    broken.eventEffect = R"([{"memberId": )";
    fillBoosts({broken});
    DataManager::Instance().GameMode = GameMode::None;
    EXPECT_TRUE(store().GetActiveEventBoosts().empty());
}

// The key is stage times 10 plus mission, so stage 7 mission 2 has key 72, a number the log checks
// rely on. Mission numbers must stay below 10, or keys of neighbouring stages would meet: stage 5
// mission 10 and stage 6 mission 0 both give 60. The default goal is a score of 10, which later
// tests reach with the progress text "10".
MissionStageMst stageRow(std::int32_t stageId, std::int32_t missionId, std::string target = R"({"value":{"score":10}})") {
    MissionStageMst row;
    row.missionStageMstId = stageId * 10 + missionId;
    row.stageId = stageId;
    row.missionId = missionId;
    row.periodCount = 2;
    row.actionTarget = std::move(target);
    return row;
}

// Extra missions use the same key formula but a table of their own, so key 51 can exist in both.
// Their gold goal of 20 differs from the stage missions' score of 10.
MissionExtraMst extraRow(std::int32_t stageId, std::int32_t missionId) {
    MissionExtraMst row;
    row.missionExtraMstId = stageId * 10 + missionId;
    row.stageId = stageId;
    row.missionId = missionId;
    row.actionTarget = R"({"value":{"gold":20}})";
    return row;
}

// Stages 5 and 6 with two stage missions each (a third of stage 6 whose goal does not read) and stage 5
// with extra missions 1 and 2.
class MissionStoreTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        auto& tables = MissionMasterTables::Current();
        Fill(tables.stageMissions, std::vector<MissionStageMst>{stageRow(5, 1), stageRow(5, 2), stageRow(6, 1),
                                                                stageRow(6, 2), stageRow(6, 3, "{broken")});
        Fill(tables.extraMissions, std::vector<MissionExtraMst>{extraRow(5, 1), extraRow(5, 2)});
        // The lists are built from what the tables hold at this moment, so it has to come after
        // both fills.
        store().MakeMissionList();
    }

    // The index is a position counted from 0, not a mission number. The cast is unchecked and is
    // right because the stage list holds this kind of mission; a null from the store stays null.
    static std::shared_ptr<MusicMission> stageMission(std::int32_t stage, std::int32_t index) {
        return std::static_pointer_cast<MusicMission>(store().GetStageMission(stage, index));
    }
};

// Stage 6 has three rows but two missions, since the unreadable one takes no place in the list.
// Until a server record arrives a mission has progress 0 and counts as never played.
TEST_F(MissionStoreTest, TheListsComeFromTheTablesWithoutProgressAndWithoutUnreadableRows) {
    EXPECT_EQ(store().GetMusicMissionCount(5), 2);
    EXPECT_EQ(store().GetMusicMissionCount(6), 2) << "the row whose goal does not read is left out";
    EXPECT_EQ(store().GetExtraMissionCount(5), 2);
    for (const auto& mission : store().GetStageMissions(6)) {
        EXPECT_EQ(mission->ProgressCurrent(), 0);
        EXPECT_TRUE(mission->IsFirstPlay());
    }
}

using MissionTextsTest = PlayerTests::UserFixture;

// Master rows repeat their texts: rows of one text read alike, each with its own columns, and a row
// whose text does not read is left out and reported under its own key however often the text comes.
TEST_F(MissionTextsTest, RowsOfTheSameTextsReadAlikeAndEachUnreadableOneIsReportedUnderItsKey) {
    const std::string leader = R"({"Leader":{"Group":[3]}})";
    const std::string goal = R"({"value":{"combo":12}})";
    const auto row = [](std::int32_t mission, std::string limitation, std::string target) {
        MissionStageMst made = stageRow(7, mission, std::move(target));
        made.limitationType = std::move(limitation);
        made.contents = "mission " + std::to_string(mission);
        return made;
    };
    // Keys run from 71 to 76. Rows 2 and 6 share a broken limitation, row 4 has a good limitation
    // with a broken goal, and rows 1 and 3 are equal in both texts. That leaves missions 1, 3 and
    // 5.
    Fill(MissionMasterTables::Current().stageMissions,
         std::vector<MissionStageMst>{row(1, leader, goal), row(2, "{broken", goal), row(3, leader, goal),
                                      row(4, leader, "{broken"), row(5, "", goal), row(6, "{broken", goal)});
    // Has to exist before the lists are made, as the reports are written during that call.
    TestSupport::LogCapture log;
    store().MakeMissionList();

    const auto missions = store().GetStageMissions(7);
    // Must stop the test on a mismatch: the loop below indexes the expected array by the number of
    // missions found, and that array has three entries.
    ASSERT_EQ(missions.size(), 3u);
    struct Expected {
        std::int32_t mission;
        bool limited;
    };
    const Expected expected[] = {{1, true}, {3, true}, {5, false}};
    for (std::size_t i = 0; i < missions.size(); ++i) {
        SCOPED_TRACE(expected[i].mission);
        const auto& record = missions[i]->MissionMst();
        EXPECT_EQ(record.MissionId(), expected[i].mission);
        EXPECT_EQ(record.Contents(), "mission " + std::to_string(expected[i].mission));
        EXPECT_EQ(record.Target().GetMax(), 12);
        EXPECT_EQ(record.HasLimitation(), expected[i].limited);
        EXPECT_EQ(record.LimitationType().ToOrder(), expected[i].limited ? MissionLimitation::Order::Leader
                                                                         : MissionLimitation::Order::None);
    }
    for (const std::int32_t key : {72, 74, 76}) {
        // The space after the key keeps 72 from matching a longer number that starts with it.
        // Exactly one report per key shows that a text already known to be broken is still
        // reported for the next row, and not twice for the same one.
        EXPECT_EQ(log.Count("MissionStageMst " + std::to_string(key) + " "), 1u) << key;
    }
}

// Progress is the number before the slash, so "7/10" gives 7. Mission 9 has no row on stage 5, and
// its record is dropped instead of growing the list. The lists taken beforehand are copies that
// still hold the old objects, which lets the comparisons tell a replaced mission from an untouched
// one.
TEST_F(MissionStoreTest, APrepareReplacesOnlyItsStagesMissionsInPlace) {
    const auto before5 = store().GetStageMissions(5);
    const auto before6 = store().GetStageMissions(6);
    store().UpdateUserMission({{.stageId = 5, .missionId = 2, .actionData = "7/10"},
                               {.stageId = 5, .missionId = 9, .actionData = "1"}});
    const auto after5 = store().GetStageMissions(5);
    ASSERT_EQ(after5.size(), 2u);
    EXPECT_EQ(after5[0], before5[0]) << "a mission the answer does not name keeps its object";
    EXPECT_NE(after5[1], before5[1]);
    EXPECT_EQ(after5[1]->MissionId(), 2) << "at its old position";
    EXPECT_EQ(after5[1]->ProgressCurrent(), 7);
    EXPECT_FALSE(after5[1]->IsFirstPlay());
    EXPECT_EQ(store().GetStageMissions(6), before6);
    EXPECT_EQ(store().GetMusicMissions(5).Missions[1]->ProgressCurrent(), 7);

    // Extra missions have an update of their own. Mission 1 exists among the stage missions as
    // well, and the two are kept in separate lists.
    store().UpdateUserExMission({{.stageId = 5, .missionId = 1, .actionData = "4"}});
    EXPECT_EQ(store().GetStageExMission(5, 1)->ProgressCurrent(), 4);
}

// The two lookups take different numbers for the same mission: mission 1 is position 0 among the
// stage missions but 1 among the extra ones. Mixing them up is off by one without any error, while
// a number that finds nothing gives null in both.
TEST_F(MissionStoreTest, StageMissionsByPositionExtraMissionsById) {
    store().UpdateUserExMission({{.stageId = 5, .missionId = 2, .actionData = "3"}});
    EXPECT_EQ(store().GetStageMission(5, 0)->MissionId(), 1) << "position 0 is the first";
    EXPECT_EQ(store().GetStageMission(5, 2), nullptr) << "past the end";
    EXPECT_EQ(store().GetStageExMission(5, 1)->MissionId(), 1) << "the id itself";
    EXPECT_EQ(store().GetStageExMission(5, 2)->ProgressCurrent(), 3);
    EXPECT_EQ(store().GetStageExMission(5, 3), nullptr);
    EXPECT_EQ(store().GetStageExMission(6, 1), nullptr);

    // Stage 5 has two missions of each category, so the size alone could not show which list was
    // chosen; the category does. Secret and Extra modes share the extra list.
    struct Case {
        GameMode mode;
        MissionBase::ReceiveCategory category;
    };
    for (const Case& mode : {Case{GameMode::Mission, MissionBase::ReceiveCategory::Stage},
                             Case{GameMode::Secret, MissionBase::ReceiveCategory::Extra},
                             Case{GameMode::Extra, MissionBase::ReceiveCategory::Extra}}) {
        const auto missions = store().GetMissions(5, mode.mode);
        ASSERT_EQ(missions.size(), 2u);
        EXPECT_EQ(missions[0]->Category(), mode.category) << static_cast<int>(mode.mode);
    }
}

// Both goals are a score of 10, so progress "10" completes a mission. With the first complete the
// second is current, and with both complete the last one is still returned rather than null. Null
// is left for a stage without missions.
TEST_F(MissionStoreTest, TheCurrentStageMissionIsTheFirstOpenOrTheLast) {
    store().UpdateUserMission({{.stageId = 5, .missionId = 1, .actionData = "10"}});
    EXPECT_EQ(store().GetCurrentMusicMission(5)->MissionId(), 2);
    store().UpdateUserMission({{.stageId = 5, .missionId = 2, .actionData = "10"}});
    EXPECT_EQ(store().GetCurrentMusicMission(5)->MissionId(), 2);
    EXPECT_EQ(store().GetCurrentMusicMission(9), nullptr);
}

// Giving null for a kind means "leave it as it is", so a caller cannot drop a copy that way;
// CacheClear does it, though not for the stage mission.
TEST_F(MissionStoreTest, CopiesKeepTheOldOneForAKindNotGivenAndClearKeepsTheStageCopy) {
    store().UpdateUserMission({{.stageId = 5, .missionId = 1, .actionData = "6"}});
    const auto secret = std::make_shared<SecretMission>();
    store().SetSecretMissionCache(secret);
    ASSERT_NE(store().CacheSecret, nullptr);
    EXPECT_NE(store().CacheSecret, secret) << "a copy, not the mission";
    // Kept to compare identity later: the same object must still be there after a call that gives
    // no secret mission.
    const auto olderSecret = store().CacheSecret;

    const auto music = stageMission(5, 0);
    const auto extra = std::static_pointer_cast<ExMission>(store().GetStageExMission(5, 1));
    // Taking the copy moves the current progress of 6 into the previous progress, because the
    // stage row's period count of 2 makes it a mission counted in total.
    store().Cache(music, nullptr, extra);
    ASSERT_NE(store().CacheMusic, nullptr);
    EXPECT_NE(store().CacheMusic, music);
    EXPECT_EQ(store().CacheMusic->PreviousProgress(), 6) << "a total mission counts on from its progress";
    EXPECT_EQ(store().CacheSecret, olderSecret) << "no secret mission given: the old copy stays";
    EXPECT_NE(store().CacheExtra, nullptr);

    store().CacheClear();
    EXPECT_EQ(store().CacheSecret, nullptr);
    EXPECT_EQ(store().CacheExtra, nullptr);
    EXPECT_NE(store().CacheMusic, nullptr) << "the stage mission's copy stays";
}

// Two roads lead to the copy. SetMusicMissionCache carries progress 4 over as the previous
// progress, while an update from the server builds a new object with progress 9 and previous
// progress 0. That object is not the one in the list either, so changing one does not touch the
// other.
TEST_F(MissionStoreTest, APrepareNamingTheCopiedMissionReplacesTheCopyByAFreshOne) {
    store().UpdateUserMission({{.stageId = 5, .missionId = 2, .actionData = "4"}});
    store().SetMusicMissionCache(stageMission(5, 1));
    ASSERT_EQ(store().CacheMusic->PreviousProgress(), 4);
    store().UpdateUserMission({{.stageId = 5, .missionId = 2, .actionData = "9"}});
    EXPECT_EQ(store().CacheMusic->ProgressCurrent(), 9);
    EXPECT_EQ(store().CacheMusic->PreviousProgress(), 0) << "a fresh object";
    EXPECT_NE(store().CacheMusic, stageMission(5, 1));

    store().SetMusicMissionCache(nullptr);
    EXPECT_EQ(store().CacheMusic->ProgressCurrent(), 9) << "none given keeps the copy";
}

// Event copies follow another rule than the stage, secret and extra ones: Cache takes them from
// the events' own current missions, not from its arguments, so null arguments still give copies. A
// current mission needs a matching master row, here tower mission 3 in area 1 and macaron mission
// 1.
TEST_F(MissionStoreTest, EventCopiesAreTakenAtEveryPlayAndDroppedWithoutACurrentMission) {
    EventMissionTowerMst towerRow;
    towerRow.towerMissionMstId = 1;
    towerRow.eventId = 5;
    towerRow.areaId = 1;
    towerRow.missionId = 3;
    Fill(MasterDBManager::Instance().Get<EventMissionTowerMstTable>(), std::vector<EventMissionTowerMst>{towerRow});
    EventMissionMacaronMst macaronRow;
    macaronRow.eventMissionMacaronMstId = 1;
    macaronRow.eventId = 6;
    macaronRow.missionId = 1;
    Fill(MasterDBManager::Instance().Get<EventMissionMacaronMstTable>(),
         std::vector<EventMissionMacaronMst>{macaronRow});

    TowerPrepare tower;
    // Assigned rather than emplaced: clang judges the record not default-constructible there.
    (*(tower.getHoldingEventTower = TowerPrepare::Parameter{})).eventId = 5;
    store().SetServerTowerEventMission(tower);
    MacaronPrepare macaron;
    (*(macaron.getHoldingEvent = MacaronPrepare::Parameter{})).eventId = 6;
    macaron.getHoldingEvent->userMission.missionId = 1;
    store().SetServerEventMission(macaron);

    // Names the mission and area of the tower row filled above, which gives the tower a current
    // mission. The macaron event gets its own from the server answer instead.
    store().EventTower().UpdateCurrentMission(3, 1, false);
    store().Cache(nullptr, nullptr, nullptr);
    ASSERT_NE(store().CacheEventTower, nullptr);
    ASSERT_NE(store().CacheEventMacaron, nullptr);
    EXPECT_EQ(store().CacheEventTower->CurrentMission()->MissionId, 3);
    EXPECT_EQ(store().CacheEventMacaron->CurrentMision()->MissionId, 1);

    const auto earlier = store().CacheEventTower;
    store().Cache(nullptr, nullptr, nullptr);
    EXPECT_NE(store().CacheEventTower, earlier) << "a new copy for each play";

    // Neither tower mission 4 nor macaron mission 8 has a row, so both events lose their current
    // mission. The changed macaron answer is a local object and has to be handed to the store
    // again to take effect.
    store().EventTower().UpdateCurrentMission(4, 1, false);
    macaron.getHoldingEvent->userMission.missionId = 8;
    store().SetServerEventMission(macaron);
    store().Cache(nullptr, nullptr, nullptr);
    EXPECT_EQ(store().CacheEventTower, nullptr) << "no current mission: no copy of an earlier play";
    EXPECT_EQ(store().CacheEventMacaron, nullptr);
}

MissionDailyMst dailyRow(std::int32_t id) {
    MissionDailyMst row;
    row.missionDailyMstId = id;
    row.missionId = id;
    row.actionTarget = "gold";
    return row;
}

// Name and value are both texts: id 2 with factor 1 becomes "dailyMission2" and "1". The tests use
// the factor 1, with which a standard value of 10 is complete at progress 10.
BrevantConfigMst factorRow(std::int32_t id, std::int32_t factor) {
    BrevantConfigMst row;
    row.brevantConfigMstId = id;
    row.configName = "dailyMission" + std::to_string(id);
    row.configData = std::to_string(factor);
    return row;
}

// The daily goals need three tables filled before the update: the missions, a standard value for
// the player's star, and the factors. The band ends at star 99 so that the star in use falls
// inside it.
TEST_F(MissionStoreTest, TheDailyIndexIsTheCurrentOnesOrTheCompleteCountLessOne) {
    Fill(MissionMasterTables::Current().dailyMissions, std::vector<MissionDailyMst>{dailyRow(1), dailyRow(2), dailyRow(3)});
    MissionDailyStandardValueMst standard;
    standard.missionDailyStandardValueMstId = 1;
    standard.starMax = 99;
    standard.gold = 10;
    Fill(MissionMasterTables::Current().dailyStandardValues, std::vector<MissionDailyStandardValueMst>{standard});
    Fill(MasterDBManager::Instance().Get<BrevantConfigMstTable>(),
         std::vector<BrevantConfigMst>{factorRow(1, 1), factorRow(2, 1), factorRow(3, 1)});

    // Mission 1 is complete and cleared, mission 2 complete but not cleared, mission 3 at 2 of 10.
    // The current one is the first not cleared, at position 1.
    store().UpdateDailyList(std::vector<DailyRecord>{{.missionId = 1, .actionData = "10", .isClear = true},
                                                     {.missionId = 2, .actionData = "10"},
                                                     {.missionId = 3, .actionData = "2"}});
    ASSERT_EQ(store().GetDailyMissions().size(), 3u);
    EXPECT_EQ(store().GetDailyMissionIndex(), 1) << "complete, its reward still to take";
    EXPECT_EQ(store().GetMusicMissionCount(5), 2) << "the stage missions are left alone";

    // With all three cleared there is no current mission, and the index becomes the number
    // complete less one, 3 - 1 = 2, which still points at an entry of the list.
    store().UpdateDailyList(std::vector<DailyRecord>{{.missionId = 1, .actionData = "10", .isClear = true},
                                                     {.missionId = 2, .actionData = "10", .isClear = true},
                                                     {.missionId = 3, .actionData = "10", .isClear = true}});
    EXPECT_EQ(store().GetDailyMissions().size(), 3u) << "each position replaced, not added";
    EXPECT_EQ(store().GetCurrentDaily(), nullptr);
    EXPECT_EQ(store().GetDailyMissionIndex(), 2);
}

// Reading and updating use different ids: a record is looked up by its mission and replaced by its
// instance. The update for instance 99 names mission 3, which does exist, yet the record of
// mission 3 stays unreceived and no third record is added.
TEST_F(MissionStoreTest, DailyRecordsByMissionAndReplacedByTheirInstance) {
    store().UpdateDailyList(std::vector<Missions::DailyMissionRecord>{
        {.userDailyMissionDataId = 70, .dailyMissionMstId = 3}, {.userDailyMissionDataId = 71, .dailyMissionMstId = 4}});
    EXPECT_EQ(store().GetUserDailyMissionData(4)->userDailyMissionDataId, 71);
    EXPECT_EQ(store().GetUserDailyMissionData(5), nullptr);
    store().UpdateDailyMissionData({.userDailyMissionDataId = 71, .dailyMissionMstId = 4, .receivedFlag = 1});
    EXPECT_TRUE(store().GetUserDailyMissionData(4)->IsReceived());
    store().UpdateDailyMissionData({.userDailyMissionDataId = 99, .dailyMissionMstId = 3, .receivedFlag = 1});
    EXPECT_FALSE(store().GetUserDailyMissionData(3)->IsReceived()) << "an unknown instance changes nothing";
    EXPECT_EQ(store().DailyMissionList().size(), 2u);
}

// The campaign sent by the server and the campaign rows of the master table are separate. Value 2
// is already known while no campaign is running, since that question is answered from the rows'
// start and end against the server time. The row starts exactly now and ends in one hour, so both
// checks on the edges meet an equal time.
TEST_F(MissionStoreTest, ACampaignRunsBetweenItsEndsBothIncluded) {
    EXPECT_EQ(store().DailyMissionCampaignValue(), 0);
    store().UpdateDailyMissionCampaign({.type = 3, .value = 2});
    EXPECT_EQ(store().DailyMissionCampaignValue(), 2);

    EXPECT_FALSE(store().IsCampaignDailyMission());
    DailyMissionCampaignMst campaign;
    campaign.dailyMissionCampaignMstId = 1;
    campaign.startTime = now;
    campaign.endTime = hoursFromNow(1);
    Fill(MasterDBManager::Instance().Get<DailyMissionCampaignMstTable>(), std::vector<DailyMissionCampaignMst>{campaign});
    EXPECT_TRUE(store().IsCampaignDailyMission()) << "from its start";
    Solvane::Http::Util::ServerTime::SetNow(hoursFromNow(1));
    EXPECT_TRUE(store().IsCampaignDailyMission()) << "to its end";
    Solvane::Http::Util::ServerTime::SetNow(hoursFromNow(2));
    EXPECT_FALSE(store().IsCampaignDailyMission());
}

}  // namespace
}  // namespace MissionsTests
