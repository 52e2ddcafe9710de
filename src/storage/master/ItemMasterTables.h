#pragma once

#include "engine/core/Session.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The item group's tables the player model reads, kept in the session over the master manager's own tables
// (the ones its pass downloads and expands) so that the item stock and the screens see the same rows; each
// answers as empty until its expansion.
struct ItemMasterTables {
    ItemMasterTables();
    ItemMasterTables(const ItemMasterTables&) = delete;
    ItemMasterTables& operator=(const ItemMasterTables&) = delete;

    ItemMstTable& items;
    ItemEffectMstTable& itemEffects;

    static ItemMasterTables& Current() { return Engine::Session::Current().Get<ItemMasterTables>(); }
};

}  // namespace Brevant::Data::TypeMap::MasterData
