/*
 * Opens connections on a located database by passing RealStoragePath, not the path originally
 * asked for, to SQLiteRepository, which adds the configured flags and key.
 */
#include "foundation/data/SQLiteStorage.h"

#include <SQLiteCpp/Database.h>

#include "foundation/data/SQLiteRepository.h"

namespace Solvane::SQLite {

std::unique_ptr<::SQLite::Database> SQLiteStorage::SQLiteOpenForRead() const {
    return SQLiteRepository::DirectOpenForRead(RealStoragePath);
}

std::unique_ptr<::SQLite::Database> SQLiteStorage::SQLiteOpenForWrite() const {
    return SQLiteRepository::DirectOpenForWrite(RealStoragePath);
}

std::string SQLiteStorage::GetVersion(const std::string& /*storagePath*/) {
    return "0";
}

}  // namespace Solvane::SQLite
