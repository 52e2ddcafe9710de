#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap::MasterData {

// One master table's version as the server reports it and as the device keeps it: the checksum of the
// table's current copy, keyed by the table's version row.
struct CheckMasterTableVersion {
    std::int32_t masterTableVersionMstId = 0;
    std::string tableName;  // the row type's name, such as "AmenityMst"
    std::int64_t checksum = 0;

    SOLVANE_RECORD(CheckMasterTableVersion, masterTableVersionMstId, tableName, checksum)
};

}  // namespace Brevant::Data::TypeMap::MasterData
