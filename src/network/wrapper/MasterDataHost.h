#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "storage/master/IMasterDataHost.h"

namespace Brevant::Core::Manager {

// The game's side of the master tables: the version check and the table downloads go through the
// request wrapper, the checksums and the master version through the version manager.
class MasterDataHost : public IMasterDataHost {
public:
    MasterDataHost();

    void CheckVersions(OnVersions onSuccess, Action onFailure) override;
    void Download(std::type_index table, std::string path, OnStored onStored) override;
    bool IsVersionUp(const Version& version) override;
    void WriteVersion(const Version& version) override;
    void ApplyMasterVersion() override;
    void ResetMasterVersion() override;

private:
    using Post = void (*)(std::string path, OnStored onStored);
    std::map<std::type_index, Post> posts;
};

}  // namespace Brevant::Core::Manager
