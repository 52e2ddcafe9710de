#pragma once

#include <cstdint>

#include "services/CheckMasterTableVersion.h"
#include "storage/records/UserDataTable.h"

namespace Brevant::App::ClientData {

// The checksum of each master table the device holds, one row per table version id, kept in the local
// record store so that a new run knows which tables it already has.
class UserMasterVersionTable
    : public Data::UserDataTable<Data::TypeMap::MasterData::CheckMasterTableVersion> {
public:
    // The held rows with that key; when none is held and the table is on the device, the rows with that
    // key are read from it at once, on the calling thread, and held from then on.
    Rows GetByPrimaryKey(const std::int32_t& primaryKey) override;
};

}  // namespace Brevant::App::ClientData
