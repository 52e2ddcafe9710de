#pragma once

#include <cstddef>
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
    // A table's download instantiates the request wrapper and the store for its rows, so the downloads
    // are registered in slices of the table list, each in a file of its own
    // (MasterDataHostPostsSlice<N>.cpp).
    static constexpr std::size_t PostSlices = 4;
    template <std::size_t Slice>
    void addPosts();

    using Post = void (*)(std::string path, OnStored onStored);
    std::map<std::type_index, Post> posts;
};

}  // namespace Brevant::Core::Manager
