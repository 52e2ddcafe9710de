#pragma once

#include <cstdint>
#include <vector>

#include "player/DataManager.h"
#include "player/Members.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace MemberListTests {

using Brevant::App::ClientData::Members;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Data::TypeMap::MasterData::PersonalMst;

// A member master of the given costumes (member ids from 1001 up, in table order), characters taken in
// turn from the 26 of the game, and the player owning the given member ids at level 1 + id % 50, with
// the beginner tutorial finished.
class MemberListFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
    }

    void master(const std::vector<std::int32_t>& costumes) {
        std::vector<MemberMst> rows;
        for (std::size_t i = 0; i < costumes.size(); ++i) {
            MemberMst row;
            row.memberMstId = 1001 + static_cast<std::int32_t>(i);
            row.personalMstId =
                static_cast<std::int32_t>(Brevant::Define::GameDefine::PersonalList[i % 26]);
            row.costumeMstId = costumes[i];
            rows.push_back(row);
        }
        Fill(MemberMasterTables::Current().members, rows);
    }

    // Characters of the first two groups in id order, then the others; `count` of the 26.
    void characters(std::size_t count) {
        std::vector<PersonalMst> rows;
        for (std::size_t i = 0; i < count; ++i) {
            PersonalMst row;
            row.personalMstId = static_cast<std::int32_t>(Brevant::Define::GameDefine::PersonalList[i]);
            row.groupId = row.personalMstId < 200 ? 1 : row.personalMstId < 300 ? 2 : 4;
            row.officialNo = static_cast<std::int32_t>(26 - i);
            rows.push_back(row);
        }
        Fill(MemberMasterTables::Current().personals, rows);
    }

    static void own(const std::vector<std::int32_t>& ids) {
        std::vector<Members::ServerMemberData> records;
        for (const std::int32_t id : ids) {
            Members::ServerMemberData record;
            record.memberId = id;
            record.memberLevel = 1 + id % 50;
            records.push_back(record);
        }
        DataManager::Instance().SetMemberList(Members(records));
    }
};

}  // namespace MemberListTests
