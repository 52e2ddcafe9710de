/*
 * Points the member table group at the master manager's own tables, looked up once by type, so its
 * readers share the manager's rows.
 */
#include "storage/master/MemberMasterTables.h"

#include "storage/master/MasterDBManager.h"

namespace Brevant::Data::TypeMap::MasterData {

using Core::Manager::MasterDBManager;

// References cannot be rebound, so the manager's table objects must outlive this group. A new
// expansion still shows through them, because it replaces the rows inside the same table object.
MemberMasterTables::MemberMasterTables()
    : members(MasterDBManager::Instance().Get<MemberMstTable>()),
      personals(MasterDBManager::Instance().Get<PersonalMstTable>()),
      costumes(MasterDBManager::Instance().Get<CostumeMstTable>()),
      experiences(MasterDBManager::Instance().Get<MemberExperienceMstTable>()),
      skillActives(MasterDBManager::Instance().Get<SkillActiveMstTable>()),
      skillActiveGrowths(MasterDBManager::Instance().Get<SkillActiveGrowthPatternMstTable>()),
      skillPassives(MasterDBManager::Instance().Get<SkillPassiveMstTable>()),
      configs(MasterDBManager::Instance().Get<BrevantConfigMstTable>()),
      teamBonuses(MasterDBManager::Instance().Get<TeamBonusMstTable>()),
      teamBonusExclusions(MasterDBManager::Instance().Get<ExclusionTeamBonusMstTable>()) {}

}  // namespace Brevant::Data::TypeMap::MasterData
