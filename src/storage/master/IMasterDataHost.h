#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/locator/DefaultContainer.h"
#include "services/CheckMasterTableVersion.h"

namespace Brevant::Core::Manager {

// What the master tables use of the layers above them: the server's checksums and table downloads
// through the request wrapper, and the stored master version and checksums of the version manager. The
// composition root binds the game's own in the service locator.
class IMasterDataHost {
public:
    using Version = Data::TypeMap::MasterData::CheckMasterTableVersion;
    using OnVersions = std::function<void(const std::vector<Version>&)>;
    using Action = std::function<void()>;
    using OnStored = std::function<void(bool)>;

    virtual ~IMasterDataHost() = default;

    // The host the composition root bound; none before it did.
    static std::shared_ptr<IMasterDataHost> Bound() {
        return Solvane::Common::DefaultContainer::Instance().IsBound<IMasterDataHost>()
                   ? Solvane::Common::DefaultContainer::Resolve<IMasterDataHost>()
                   : nullptr;
    }

    // The server's checksum of every table in its order, or onFailure once the check has ended without
    // them (a logical error, a cancel, an answer without the list).
    virtual void CheckVersions(OnVersions onSuccess, Action onFailure) = 0;
    // Downloads the rows of the registered table class from the path and stores them in place of the
    // table's stored rows, all in one transaction. onStored(true) runs on the database worker once they
    // are stored; onStored(false) when the server refused, the call was cancelled or the store failed,
    // on whichever thread learnt it. The stored rows are then the ones the table had.
    virtual void Download(std::type_index table, std::string path, OnStored onStored) = 0;

    // Whether the server's checksum differs from the one recorded for the table.
    virtual bool IsVersionUp(const Version& version) = 0;
    // Records the checksum of a table just stored.
    virtual void WriteVersion(const Version& version) = 0;
    // The server's master version becomes the stored one.
    virtual void ApplyMasterVersion() = 0;
    // The stored master version goes back to none, so that the master data counts as out of date.
    virtual void ResetMasterVersion() = 0;
};

}  // namespace Brevant::Core::Manager
