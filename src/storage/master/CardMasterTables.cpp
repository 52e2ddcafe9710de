/*
 * Binds the card group's references to the tables owned by the master manager, copying no rows.
 */
#include "storage/master/CardMasterTables.h"

#include "storage/master/MasterDBManager.h"

namespace Brevant::Data::TypeMap::MasterData {

using Core::Manager::MasterDBManager;

// References cannot be bound again later, so the manager's tables must outlive this object and
// stay in place.
CardMasterTables::CardMasterTables()
    : cards(MasterDBManager::Instance().Get<CardMstTable>()),
      rarities(MasterDBManager::Instance().Get<CardRarityMstTable>()),
      experiences(MasterDBManager::Instance().Get<CardExperienceMstTable>()),
      personals(MasterDBManager::Instance().Get<CardPersonalMstTable>()),
      specialSkills(MasterDBManager::Instance().Get<CardSpecialSkillMstTable>()),
      passiveSkills(MasterDBManager::Instance().Get<CardPassiveSkillMstTable>()) {}

}  // namespace Brevant::Data::TypeMap::MasterData
