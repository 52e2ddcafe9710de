#include <gtest/gtest.h>

#include "storage/master/CardMasterTables.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/MissionMasterTables.h"

namespace {
namespace MasterTableGroupsTests {

using Brevant::Core::Manager::MasterDBManager;
using namespace Brevant::Data::TypeMap::MasterData;

// The model reads the groups and the master pass fills the manager's tables: were they separate objects,
// every row the pass downloaded and expanded would stay out of the model's sight.
TEST(MasterTableGroupsTest, EachGroupReadsTheMasterManagersOwnTables) {
    const MasterDBManager& manager = MasterDBManager::Instance();
    EXPECT_EQ(&CardMasterTables::Current().cards, &manager.Get<CardMstTable>());
    EXPECT_EQ(&CardMasterTables::Current().passiveSkills, &manager.Get<CardPassiveSkillMstTable>());
    EXPECT_EQ(&MemberMasterTables::Current().members, &manager.Get<MemberMstTable>());
    EXPECT_EQ(&MemberMasterTables::Current().configs, &manager.Get<BrevantConfigMstTable>());
    EXPECT_EQ(&EventMasterTables::Current().scoreAttackCycles, &manager.Get<ScoreAttackCycleMstTable>());
    EXPECT_EQ(&ItemMasterTables::Current().items, &manager.Get<ItemMstTable>());
    EXPECT_EQ(&MissionMasterTables::Current().stages, &manager.Get<StageMstTable>());
    EXPECT_EQ(&MissionMasterTables::Current().secretMissions, &manager.Get<MissionSecretMstTable>());
}

}  // namespace MasterTableGroupsTests
}  // namespace
