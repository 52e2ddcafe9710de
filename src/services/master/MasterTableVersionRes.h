#pragma once

#include <optional>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/CheckMasterTableVersion.h"

namespace Brevant::Data::TypeMap::MasterData {

// The server's checksum of every master table, which the device compares with the ones it keeps.
struct MasterTableVersionRes : AppResBase {
    // Unset when the server left the member out, which is not a list without tables.
    std::optional<std::vector<CheckMasterTableVersion>> checkMasterTableVersion;

    SOLVANE_RECORD(MasterTableVersionRes, checkMasterTableVersion)
};

}  // namespace Brevant::Data::TypeMap::MasterData
