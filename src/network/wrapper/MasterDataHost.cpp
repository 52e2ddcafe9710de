/*
 * Connects the master table storage to the network and the version manager. The constructor fills
 * a map from row table type to download function, and Download only looks up and calls; versions
 * are passed straight on.
 */
#include "network/wrapper/MasterDataHost.h"

#include <stdexcept>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/VersionManager.h"
#include "services/calls/master/MasterDataService.h"

namespace Brevant::Core::Manager {

using Extensions::ActionExtension;

// Expands to addPosts<0>() through addPosts<3>(). Each slice needs its explicit instantiation in
// some source file, or the program does not link.
MasterDataHost::MasterDataHost() {
    [this]<std::size_t... Slice>(std::index_sequence<Slice...>) {
        (addPosts<Slice>(), ...);
    }
    (std::make_index_sequence<PostSlices>{});
}

void MasterDataHost::CheckVersions(OnVersions onSuccess, Action onFailure) {
    // The error's details are dropped, since onFailure takes no argument.
    Data::Service::MasterData::MasterDataService::GetMasterTableVersion(
        std::move(onSuccess),
        [onFailure = std::move(onFailure)](const auto&) { ActionExtension::SafeCall(onFailure); });
}

void MasterDataHost::Download(std::type_index table, std::string path, OnStored onStored) {
    auto found = posts.find(table);
    if (found == posts.end()) {
        // An unregistered table throws, and onStored is never called for it.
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
