/*
 * Points the mission table group at the master manager's stage and mission tables.
 */
#include "storage/master/MissionMasterTables.h"

#include "storage/master/MasterDBManager.h"

namespace Brevant::Data::TypeMap::MasterData {

using Core::Manager::MasterDBManager;

// The two daily tables are default-constructed members owned by this group, without rows until
// their own Expand succeeds.
MissionMasterTables::MissionMasterTables()
    : stages(MasterDBManager::Instance().Get<StageMstTable>()),
      stageMissions(MasterDBManager::Instance().Get<MissionStageMstTable>()),
      extraMissions(MasterDBManager::Instance().Get<MissionExtraMstTable>()),
      secretMissions(MasterDBManager::Instance().Get<MissionSecretMstTable>()) {}

}  // namespace Brevant::Data::TypeMap::MasterData
