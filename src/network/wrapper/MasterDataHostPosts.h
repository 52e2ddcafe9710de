#pragma once

// Included only by the slice files: wherever this definition is seen, the downloads of the slice's
// tables are instantiated.

#include <memory>
#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/NetworkManager.h"
#include "network/wrapper/MasterDataHost.h"
#include "services/master/MasterTableRes.h"
#include "storage/master/MasterTableList.h"
#include "storage/records/LocalDBManager.h"

namespace Brevant::Core::Manager {
namespace MasterDataHostPosts {

using Extensions::ActionExtension;

// One table's download: the rows the answer carries replace the stored ones; an answer without its
// member is a failure, so that the table keeps what it had rather than being emptied.
template <class Table>
void PostMasterTable(std::string path, IMasterDataHost::OnStored onStored) {
    using Row = typename Table::Rows::value_type;
    using Response = Data::TypeMap::MasterData::MasterTableRes<Row>;
    using Container = std::shared_ptr<Solvane::Http::DorroResContainer<Response>>;
    auto failed = [onStored] { ActionExtension::SafeCall(onStored, false); };
    NetworkManager::Post<Response>(
        std::move(path), NetworkManager::ContainerHandlers<Response>{
                             .onSuccess =
                                 [onStored, failed](const Container& container) {
                                     if (!container->payload || !container->payload->rows) {
                                         failed();
                                         return;
                                     }
                                     LocalDBManager::ReplaceTableAsync<Row>(
                                         std::move(*container->payload->rows),
                                         [onStored] { ActionExtension::SafeCall(onStored, true); }, failed);
                                 },
                             .onLogicalError = [failed](const Container&) { failed(); },
                             .onCancel = failed,
                             .onError = {}});
}

}  // namespace MasterDataHostPosts

template <std::size_t Slice>
void MasterDataHost::addPosts() {
    Data::TypeMap::MasterData::RegisteredMasterTables::ForEachInSlice<Slice, PostSlices>(
        [this]<class Table>() {
            posts.emplace(typeid(Table), &MasterDataHostPosts::PostMasterTable<Table>);
        });
}

}  // namespace Brevant::Core::Manager
