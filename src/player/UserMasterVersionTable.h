#pragma once

#include <cstdint>
#include <vector>

#include "services/CheckMasterTableVersion.h"

namespace Brevant::App::ClientData {

// The checksum of each master table the device holds, one row per table version id. The rows are held
// in memory; keeping them on the device comes with the local record store, until then a new run starts
// with no row and the master check treats every table as changed.
class UserMasterVersionTable {
public:
    using Row = Data::TypeMap::MasterData::CheckMasterTableVersion;

    // Starts an empty row list.
    void Init() { rows_.clear(); }
    void Clear() { rows_.clear(); }
    // The held row with that key, itself and not a copy; none when there is none.
    const Row* GetSingleByPrimaryKey(std::int32_t masterTableVersionMstId) const;
    // Replaces the held row with the same key in its place, or adds the row at the end.
    bool Register(const Row& row);

private:
    std::vector<Row> rows_;
};

}  // namespace Brevant::App::ClientData
