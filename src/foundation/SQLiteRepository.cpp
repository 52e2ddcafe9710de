/*
 * Decides which file a database path stands for and opens connections with the bound
 * configuration. Create only locates: a path below the shipped folder is mapped to a persistent
 * copy, made on first use, and other paths stand for themselves. The DirectOpen methods skip that
 * step and open exactly the path they are given.
 */
#include "foundation/SQLiteRepository.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "foundation/ApplicationVariables.h"
#include "foundation/DefaultContainer.h"
#include "foundation/FileLoadError.h"
#include "foundation/FileManager.h"
#include "foundation/FileNotFoundError.h"
#include "foundation/ISQLiteConfig.h"

namespace Solvane::SQLite {
namespace {

namespace fs = std::filesystem;

// Needs an ISQLiteConfig bound in DefaultContainer; Resolve throws otherwise.
std::unique_ptr<::SQLite::Database> open(const std::string& path, bool forWrite) {
    auto config = Common::DefaultContainer::Resolve<ISQLiteConfig>();
    const int flags = forWrite ? config->OpenFlagsForReadWrite() : config->OpenFlagsForRead();
    auto connection = std::make_unique<::SQLite::Database>(path, flags);
    // The key has to be set before the first statement reads the database, so it is applied before
    // the connection is handed out.
    if (const std::string key = config->CryptoKey(); !key.empty()) {
        connection->key(key);
    }
    return connection;
}

// The persistent copy of a shipped database, or none when the path is not below the shipped folder.
std::optional<std::string> persistentCopyOf(const std::string& sourceStoragePath) {
    const std::string& shipped = Common::ApplicationVariables::streamingAssetsPath();
    if (shipped.empty() || sourceStoragePath.rfind(shipped, 0) != 0) {
        return std::nullopt;
    }
    // The remainder keeps its leading slash: with shipped folder "/app/sa", "/app/sa/db/x.db"
    // becomes the persistent path plus "/db/x.db".
    return Common::ApplicationVariables::persistentDataPath() + sourceStoragePath.substr(shipped.size());
}

// A source that cannot be opened throws before anything is written, so no target appears that
// locate would take for a finished copy.
void copyShipped(const std::string& source, const std::string& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        throw FileLoadError("cannot read " + source);
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw FileLoadError("cannot read " + source);
    }
    FileManager::FileManager::WriteBinary(target, bytes);
}

SQLiteStorage locate(const std::string& sourceStoragePath, StorageUsage usage) {
    if (auto copy = persistentCopyOf(sourceStoragePath)) {
        // An existing copy is kept, so data written to it survives, and a changed shipped file
        // does not replace it.
        if (!fs::exists(*copy)) {
            copyShipped(sourceStoragePath, *copy);
        }
        return SQLiteStorage(sourceStoragePath, *copy);
    }
    // For writing, a missing file is accepted, leaving its creation to the open; for reading it is
    // an error.
    if (usage == StorageUsage::ForWrite || fs::exists(sourceStoragePath)) {
        return SQLiteStorage(sourceStoragePath, sourceStoragePath);
    }
    throw FileNotFoundError(sourceStoragePath);
}

}  // namespace

void SQLiteRepository::Create(const std::string& sourceStoragePath, StorageUsage usage, const FoundCallback& onFound,
                              const ErrorCallback& onError) {
    std::optional<SQLiteStorage> storage;
    try {
        storage = locate(sourceStoragePath, usage);
    } catch (...) {
        if (onError) {
            onError(std::current_exception());
        }
        return;
    }
    // Called outside the try block, so an exception from onFound reaches the caller and is not
    // reported to onError.
    if (onFound) {
        onFound(*storage);
    }
}

SQLiteStorage SQLiteRepository::Create(const std::string& sourceStoragePath, StorageUsage usage) {
    return locate(sourceStoragePath, usage);
}

std::unique_ptr<::SQLite::Database> SQLiteRepository::DirectOpenForRead(const std::string& storagePath) {
    return open(storagePath, false);
}

std::unique_ptr<::SQLite::Database> SQLiteRepository::DirectOpenForWrite(const std::string& storagePath) {
    return open(storagePath, true);
}

}  // namespace Solvane::SQLite
