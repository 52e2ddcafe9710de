/*
 * Binds the event group's references to the master manager's tables, so rows expanded there are
 * seen here without any copying or refreshing.
 */
#include "storage/master/EventMasterTables.h"

#include "storage/master/MasterDBManager.h"

namespace Brevant::Data::TypeMap::MasterData {

using Core::Manager::MasterDBManager;

EventMasterTables::EventMasterTables()
    : eventCycles(MasterDBManager::Instance().Get<EventCycleMstTable>()),
      eventEffects(MasterDBManager::Instance().Get<EventEffectMstTable>()),
      scoreAttackCycles(MasterDBManager::Instance().Get<ScoreAttackCycleMstTable>()) {}

}  // namespace Brevant::Data::TypeMap::MasterData
