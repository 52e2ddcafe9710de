#include "network/wrapper/MasterDataHost.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "network/NetworkManager.h"
#include "network/VersionManager.h"
#include "services/calls/MasterDataService.h"
#include "services/master/MasterTableRes.h"
#include "storage/master/MasterTableList.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;

// One table's download: the rows the answer carries replace the stored ones; an answer without its
// member is a failure, so that the table keeps what it had rather than being emptied.
template <class Table>
void postMasterTable(std::string path, IMasterDataHost::OnStored onStored) {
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

}  // namespace

MasterDataHost::MasterDataHost() {
    Data::TypeMap::MasterData::RegisteredMasterTables::ForEach(
        [this]<class Table>() { posts.emplace(typeid(Table), &postMasterTable<Table>); });
}

void MasterDataHost::CheckVersions(OnVersions onSuccess, Action onFailure) {
    Data::Service::MasterData::MasterDataService::GetMasterTableVersion(
        std::move(onSuccess),
        [onFailure = std::move(onFailure)](const auto&) { ActionExtension::SafeCall(onFailure); });
}

void MasterDataHost::Download(std::type_index table, std::string path, OnStored onStored) {
    auto found = posts.find(table);
    if (found == posts.end()) {
        throw std::out_of_range(std::string("no download of ") + table.name());
    }
    found->second(std::move(path), std::move(onStored));
}

bool MasterDataHost::IsVersionUp(const Version& version) {
    return VersionManager::Instance().IsVersionUp(version);
}

void MasterDataHost::WriteVersion(const Version& version) {
    VersionManager::Instance().WriteVersion(version);
}

void MasterDataHost::ApplyMasterVersion() {
    VersionManager::Instance().ApplyVersion(VersionManager::Category::MASTER);
}

void MasterDataHost::ResetMasterVersion() {
    VersionManager::Instance().Reset(VersionManager::Category::MASTER);
}

}  // namespace Brevant::Core::Manager
