#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "network/wire/DorroResContainer.h"
#include "services/CheckMasterTableVersion.h"
#include "services/master/MasterTableVersionRes.h"

namespace Brevant::Data::Service::MasterData {

// The master tables' versions as the server keeps them.
class MasterDataService {
public:
    using Version = TypeMap::MasterData::CheckMasterTableVersion;
    using Container = Solvane::Http::DorroResContainer<TypeMap::MasterData::MasterTableVersionRes>;
    using OnSuccess = std::function<void(const std::vector<Version>&)>;
    using OnError = std::function<void(const std::shared_ptr<Container>&)>;

    // onSuccess gets the server's checksum of every table. A logical error hands onError the whole
    // container; an answer without the list, or a cancel, hands it one that carries a client error,
    // so that whoever waits on the check always hears how it ended.
    static void GetMasterTableVersion(OnSuccess onSuccess, OnError onError);
};

}  // namespace Brevant::Data::Service::MasterData
