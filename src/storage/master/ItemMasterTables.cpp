/*
 * Takes both references from the master manager's registered tables by class; Get throws
 * std::out_of_range if either is not registered.
 */
#include "storage/master/ItemMasterTables.h"

#include "storage/master/MasterDBManager.h"

namespace Brevant::Data::TypeMap::MasterData {

using Core::Manager::MasterDBManager;

ItemMasterTables::ItemMasterTables()
    : items(MasterDBManager::Instance().Get<ItemMstTable>()),
      itemEffects(MasterDBManager::Instance().Get<ItemEffectMstTable>()) {}

}  // namespace Brevant::Data::TypeMap::MasterData
