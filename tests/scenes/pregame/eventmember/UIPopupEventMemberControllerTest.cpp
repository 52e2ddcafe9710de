/*
 * Checks the event member popup in two stages: ReadMembers, which turns the running event and the
 * effect rows of the master tables into an ordered list, and Open, which shows that list. The
 * fixture fills the member and character tables before a test starts; the test then adds effect
 * rows and picks the running event with event(). Event, tower option and tables are shared through
 * singletons, so a test has to set them before it calls ReadMembers or Open.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/prefs/TowerEventOption.h"
#include "scenes/pregame/PreGamePopupAssets.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberController.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberListPrefab.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberTemplate.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberView.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace EventMemberTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::EventCycleMst;
using Brevant::Data::TypeMap::MasterData::EventEffectMst;
using Brevant::Data::TypeMap::MasterData::EventMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Data::TypeMap::MasterData::PersonalMst;
using Brevant::Scenes::PreGame::UIPopupEventMemberController;
using EventType = UIPopupEventMemberController::EventType;

// Members 501 to 504 of characters 101 to 104 (official numbers 11 to 14); the effect rows made here are
// in force until March 5, 2099.
class UIPopupEventMemberControllerTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<MemberMst> members;
        std::vector<PersonalMst> personals;
        // With i = 2 this makes member 502 of character 102 with official number 12, which the
        // first test looks for on its top row.
        for (std::int32_t i = 1; i <= 4; ++i) {
            MemberMst member;
            member.memberMstId = 500 + i;
            member.personalMstId = 100 + i;
            members.push_back(member);
            PersonalMst personal;
            personal.personalMstId = 100 + i;
            personal.officialNo = 10 + i;
            personals.push_back(personal);
        }
        Fill(MemberMasterTables::Current().members, members);
        Fill(MemberMasterTables::Current().personals, personals);
    }

    // The default id 7 matches the default in effects(), so rows and running event belong together
    // unless a test says otherwise. A test that passes its own id here must give its rows the same
    // one. Type 1 is the macaron event in these tests, type 2 the tower event.
    static void event(std::int32_t type, std::int32_t eventId = 7) {
        auto cycle = std::make_shared<EventCycleMst>();
        cycle->eventId = eventId;
        cycle->eventType = type;
        DataManager::Instance().SetEventCycleMst(cycle);
    }
    // A row of the event in force now, for the area.
    static EventEffectMst effects(std::int32_t id, std::int32_t area, std::string list,
                                  std::int32_t eventId = 7) {
        EventEffectMst row;
        row.eventEffectMstId = id;
        row.eventId = eventId;
        row.areaId = area;
        row.eventEffect = std::move(list);
        row.eventEffectStartTime = Solvane::DateTime{2000, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
        // The month and day of this end are what the popup shows as "3/5", so a new end date also
        // needs new expectations for LimitDate and the row text.
        row.eventEffectEndTime = Solvane::DateTime{2099, 3, 5, 0, 0, 0, Solvane::DateTimeKind::Utc};
        return row;
    }
    // Makes one JSON object; the caller adds the brackets and commas of the list. effect(502, 20,
    // true) gives {"memberId":502,"skillLv":1,"effect":20,"icon":0,"isPickup":true}.
    static std::string effect(std::int32_t member, std::int32_t bonus, bool pickup) {
        return R"({"memberId":)" + std::to_string(member) + R"(,"skillLv":1,"effect":)" +
               std::to_string(bonus) + R"(,"icon":0,"isPickup":)" + (pickup ? "true" : "false") + "}";
    }
    // Keeps the row order, so one comparison checks both who is listed and in which order. Each
    // row must carry a member, as it is dereferenced here.
    static std::vector<std::int32_t> members(const UIPopupEventMemberController::MemberList& list) {
        std::vector<std::int32_t> ids;
        for (const auto& row : list.rows) {
            ids.push_back(row.Member->MemberMst()->memberMstId);
        }
        return ids;
    }
};

TEST_F(UIPopupEventMemberControllerTest, PickUpsComeFirstInTheirListOrderWithBonusDateAndOfficialNumber) {
    event(1);
    // The pick-ups 502 and 504 stand between the others and have rising bonuses. Expecting 502
    // before 504 therefore tells list order apart from an order by highest bonus, which would put
    // 504 first.
    Fill(
        EventMasterTables::Current().eventEffects,
        std::vector<EventEffectMst>{effects(1, 0,
                                            "[" + effect(501, 10, false) + "," + effect(502, 20, true) + "," +
                                                effect(503, 30, false) + "," + effect(504, 40, true) + "]")});
    const auto list = UIPopupEventMemberController::ReadMembers();
    EXPECT_EQ(members(list), (std::vector<std::int32_t>{502, 504, 501, 503}));
    // Stops the test on a wrong size, before the rows are read by index.
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_TRUE(list.rows[0].IsPickUp);
    EXPECT_FALSE(list.rows[2].IsPickUp);
    EXPECT_EQ(list.rows[0].Bonus, 20);
    EXPECT_EQ(list.rows[0].LimitDate, "3/5");
    // Reached in two steps: member 502 names character 102, and that character's row holds 12.
    EXPECT_EQ(list.rows[0].OfficialNo, 12);
    EXPECT_EQ(list.rows[0].EventType, EventType::Macaron);
    EXPECT_EQ(list.eventId, 7);
}

TEST_F(UIPopupEventMemberControllerTest, ATowerEventReadsTheAreaLastPlayedAndAMacaronEventAreaZero) {
    // The three rows belong to the same event and differ in area and member, so the member listed
    // tells which area was read.
    Fill(EventMasterTables::Current().eventEffects,
         std::vector<EventEffectMst>{effects(1, 0, "[" + effect(501, 10, false) + "]"),
                                     effects(2, 1, "[" + effect(502, 10, false) + "]"),
                                     effects(3, 2, "[" + effect(503, 10, false) + "]")});
    auto& store = Brevant::Core::Manager::KvsManager::Instance();
    struct Case {
        const char* name;
        std::int32_t type;
        std::int32_t lastPlayedArea;
        std::int32_t member;
    };
    // The macaron case leaves area 2 as the last one played and still expects 501 from area 0,
    // which shows that the stored area has no say there.
    for (const Case& c :
         {Case{"tower, area 2 played last", 2, 2, 503}, Case{"tower, area 1 played last", 2, 1, 502},
          Case{"macaron, whatever was played", 1, 2, 501}}) {
        SCOPED_TRACE(c.name);
        // The stored option is read, changed and written back whole, so its other fields keep
        // their values.
        auto option = store.SafeGetDataSync<Brevant::App::ClientData::Prefs::TowerEventOption>();
        option.LastPlayedAreaId = c.lastPlayedArea;
        store.SetData(option);
        event(c.type);
        EXPECT_EQ(members(UIPopupEventMemberController::ReadMembers()), std::vector<std::int32_t>{c.member});
    }
}

TEST_F(UIPopupEventMemberControllerTest, WhatCannotBeReadGivesFewerRowsAndNeverAnAbort) {
    struct Case {
        const char* name;
        bool running;
        std::string list;
        std::vector<std::int32_t> shown;
    };
    // The first case has a well-formed list, so its empty result can come from the absent event
    // alone. In the third, 999 has no member row and drops out, while 501 after it still has to
    // appear.
    const std::vector<Case> cases = {
        {"no event running", false, "[" + effect(501, 10, false) + "]", {}},
        {"an effect text that is no list", true, "{not json", {}},
        {"a member without its row",
         true,
         "[" + effect(999, 10, true) + "," + effect(501, 10, false) + "]",
         {501}},
        {"an empty list", true, "[]", {}},
    };
    // Each case an event of its own, so that the rows stay apart.
    std::vector<EventEffectMst> rows;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The same number serves as row id and event id: case 0 gets 11 and case 3 gets 14. The
        // event started below for case i must use the same sum.
        const auto id = static_cast<std::int32_t>(11 + i);
        rows.push_back(effects(id, 0, cases[i].list, id));
    }
    Fill(EventMasterTables::Current().eventEffects, rows);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (c.running) {
            event(1, static_cast<std::int32_t>(11 + i));
        } else {
            // Clears the cycle explicitly, as the manager is a singleton and could still hold one
            // set earlier.
            DataManager::Instance().SetEventCycleMst(nullptr);
        }
        EXPECT_EQ(members(UIPopupEventMemberController::ReadMembers()), c.shown);
    }
}

TEST_F(UIPopupEventMemberControllerTest, TheOpenedPopupShowsItsRowsAndTheEventsComment) {
    using Brevant::Scenes::PreGame::UIPopupEventMemberListPrefab;
    using Brevant::Scenes::PreGame::UIPopupEventMemberView;
    // Held in a local for the whole test, so the catalogs stay in place while both popups are
    // opened and their texts read.
    TestSupport::ScopedTestCatalogs catalogs(BREVANT_TEST_LOCALES_DIR);
    // The popup controller and the registered template are set up before the loop, because Open is
    // called in both passes.
    Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
    PreGameTests::RegisterPreGamePopup({Brevant::Scenes::PreGame::UIPopupEventMemberTemplate::Make()});
    Fill(EventMasterTables::Current().eventEffects,
         std::vector<EventEffectMst>{
             effects(1, 0, "[" + effect(501, 10, false) + "," + effect(502, 20, true) + "]")});
    struct Case {
        std::int32_t type;
        bool macaronShown;
        bool dateShown;
    };
    for (const Case& c : {Case{1, true, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.type);
        auto option = Brevant::Core::Manager::KvsManager::Instance()
                          .SafeGetDataSync<Brevant::App::ClientData::Prefs::TowerEventOption>();
        // The effect row is for area 0. The tower case reads the last played area, so it needs 0
        // here to find the same two members as the macaron case.
        option.LastPlayedAreaId = 0;
        Brevant::Core::Manager::KvsManager::Instance().SetData(option);
        event(c.type);
        auto* popup = UIPopupEventMemberController::Open();
        ASSERT_NE(popup, nullptr);
        const auto rows = popup->GetSceneObject()->GetComponentsInChildren<UIPopupEventMemberListPrefab>();
        // Member 502 is the pick-up and comes first with its 20 bonus and a lit background,
        // although 501 leads the effect text.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->textBonus->Text(), "+20%");
        EXPECT_TRUE(rows[0]->imageBg->Enabled());
        EXPECT_FALSE(rows[1]->imageBg->Enabled());
        // The text is expected in both cases; the event type decides only whether the label is
        // enabled.
        EXPECT_EQ(rows[1]->textLimitDate->Text(), "3/5までボーナス効果さらにUP!!");
        EXPECT_EQ(rows[1]->textLimitDate->Enabled(), c.dateShown);
        const auto* view = popup->GetSceneObject()->GetComponent<UIPopupEventMemberView>();
        EXPECT_EQ(view->textCommentMacaron->GetSceneObject()->ActiveSelf(), c.macaronShown);
        EXPECT_EQ(view->textCommentTower->GetSceneObject()->ActiveSelf(), !c.macaronShown);
        // Takes the popup down at the end of a pass, so the next event type gets one of its own.
        Engine::Destroy(popup->GetSceneObject());
    }
}

}  // namespace EventMemberTests
}  // namespace
