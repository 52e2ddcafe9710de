/*
 * Prepares a logged-in client for tests of the member panel. logInWithPanel logs in to a new
 * account, registers the panel's templates in the scene, and puts one member and its personal row
 * into the local master tables through fill(). Tests call it themselves with the account's uuid,
 * since nothing here runs on its own in SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "services/ServiceFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace MemberPanelTests {

// A logged-in client against the local server's player store, a new account of its own, with the member
// panel's templates and the sample team's leader as the client's only member row, of character 101.
class MemberPanelFixture : public ServiceTests::ServiceFixture {
protected:
    static constexpr std::int32_t Leader = 20001201;

    void logInWithPanel(const std::string& uuid) {
        using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
        logInToNewAccount(uuid);
        auto* set = Engine::SceneObject::Create("MemberInfoAssets")
                        ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = Brevant::UI::MemberInfomation::UIInfomationMainTemplate::Directory;
        set->Assets = Brevant::UI::MemberInfomation::UIInfomationMainTemplate::Set();
        Brevant::Data::TypeMap::MasterData::MemberMst member;
        member.memberMstId = Leader;
        // Joins the member to the personal row below, so both have to carry the same number.
        member.personalMstId = 101;
        member.scoreInitial = 500;
        fill(MemberMasterTables::Current().members, std::vector{member});
        Brevant::Data::TypeMap::MasterData::PersonalMst personal;
        personal.personalMstId = 101;
        personal.groupId = 1;
        fill(MemberMasterTables::Current().personals, std::vector{personal});
    }

    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        // Waits until the table holds exactly as many rows as were inserted, so the rows given
        // must be its whole content. A timeout ends fill() alone; the caller goes on with the
        // failure recorded.
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
};

}  // namespace MemberPanelTests
