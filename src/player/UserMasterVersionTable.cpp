/*
 * Answers a lookup by key from the held rows first and falls back to a blocking read of the local
 * store, whose rows are then held.
 */
#include "player/UserMasterVersionTable.h"

#include "storage/records/LocalDBManager.h"

namespace Brevant::App::ClientData {

using Core::Manager::LocalDBManager;
using Data::TypeMap::MasterData::CheckMasterTableVersion;

UserMasterVersionTable::Rows UserMasterVersionTable::GetByPrimaryKey(const std::int32_t& primaryKey) {
    Rows held = UserDataTable::GetByPrimaryKey(primaryKey);
    if (!held.empty() || !IsExists()) {
        return held;
    }
    Rows read = LocalDBManager::GetDataSync<CheckMasterTableVersion>(
        Data::RecordCondition<CheckMasterTableVersion>::Equals(
            &CheckMasterTableVersion::masterTableVersionMstId, primaryKey));
    Rows& rows = heldRows();
    // A read that finds nothing adds nothing, so the next lookup of that key reads again.
    rows.insert(rows.end(), read.begin(), read.end());
    return read;
}

}  // namespace Brevant::App::ClientData
