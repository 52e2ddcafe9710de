#pragma once

// Included only by the slice files: wherever this definition is seen, the stores of the slice's tables
// are instantiated.

#include <memory>

#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterTableList.h"

namespace Brevant::Core::Manager {

template <std::size_t Slice>
void MasterDBManager::addTables() {
    Data::TypeMap::MasterData::RegisteredMasterTables::ForEachInSlice<Slice, TableSlices>(
        [this]<class Table>() {
            tables.push_back({typeid(Table), Data::TypeMap::MasterData::MasterRowNameOf<Table>(),
                              std::make_unique<Table>()});
        });
}

}  // namespace Brevant::Core::Manager
