#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::MasterData {

// One master table's version as the server reports it and as the device keeps it: the checksum of the
// table's current copy, keyed by the table's version row.
struct CheckMasterTableVersion : PrimaryRecord<CheckMasterTableVersion, std::int32_t> {
    std::int32_t masterTableVersionMstId = 0;
    std::string tableName;  // the row type's name, such as "AmenityMst"
    std::int64_t checksum = 0;

    // "{0}: {1} = {2}" of the key, the table name and the checksum.
    std::string ToString() const {
        return std::to_string(masterTableVersionMstId) + ": " + tableName + " = " + std::to_string(checksum);
    }

    SOLVANE_RECORD(CheckMasterTableVersion, masterTableVersionMstId, tableName, checksum)
    SOLVANE_PRIMARY_KEY(CheckMasterTableVersion, masterTableVersionMstId)
};

}  // namespace Brevant::Data::TypeMap::MasterData
