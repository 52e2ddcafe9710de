#pragma once

#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace Solvane::SQLite {

// A located database: the path the caller asked for and the file actually opened (a shipped database
// is opened from its copy in the persistent folder).
class SQLiteStorage {
public:
    SQLiteStorage(std::string sourceStoragePath, std::string realStoragePath)
        : SourceStoragePath(std::move(sourceStoragePath)), RealStoragePath(std::move(realStoragePath)) {}

    std::string SourceStoragePath;
    std::string RealStoragePath;

    // Connections on RealStoragePath; the caller owns them and closes them.
    std::unique_ptr<::SQLite::Database> SQLiteOpenForRead() const;
    std::unique_ptr<::SQLite::Database> SQLiteOpenForWrite() const;

    // "0" for every database.
    static std::string GetVersion(const std::string& storagePath);
};

}  // namespace Solvane::SQLite
