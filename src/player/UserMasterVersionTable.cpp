#include "player/UserMasterVersionTable.h"

#include <algorithm>

namespace Brevant::App::ClientData {

const UserMasterVersionTable::Row* UserMasterVersionTable::GetSingleByPrimaryKey(
    std::int32_t masterTableVersionMstId) const {
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) {
        return row.masterTableVersionMstId == masterTableVersionMstId;
    });
    return found == rows_.end() ? nullptr : &*found;
}

bool UserMasterVersionTable::Register(const Row& row) {
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& held) {
        return held.masterTableVersionMstId == row.masterTableVersionMstId;
    });
    if (found == rows_.end()) {
        rows_.push_back(row);
    } else {
        *found = row;
    }
    return true;
}

}  // namespace Brevant::App::ClientData
