#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "foundation/data/SQLiteStorage.h"
#include "foundation/data/StorageUsage.h"

namespace Solvane::SQLite {

// Locates database files and opens connections with the bound ISQLiteConfig.
//
// A path below the streaming-assets folder names a database shipped with the application; it is used
// from its copy at the same place below the persistent folder, made on first use. Any other path is
// used where it is, if it exists or is to be written (the read-write flags create it).
class SQLiteRepository {
public:
    using FoundCallback = std::function<void(const SQLiteStorage&)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    // Missing database to read: FileNotFoundError with the path. Failed copy: FileLoadError with the
    // request's error text, or the write's own error. A shipped database not yet copied is read through
    // an engine web request, so the callback comes on a later frame; this needs the main thread.
    // Otherwise the callback comes at once.
    static void Create(const std::string& sourceStoragePath, StorageUsage usage, const FoundCallback& onFound,
                       const ErrorCallback& onError);
    // The same, on any thread; throws the error. A shipped database is copied by reading its file
    // directly, since a web request can only be waited for on the main thread's frames.
    static SQLiteStorage Create(const std::string& sourceStoragePath, StorageUsage usage);

    // The caller owns the connection. Errors of opening or of the cipher key are thrown.
    static std::unique_ptr<::SQLite::Database> DirectOpenForRead(const std::string& storagePath);
    static std::unique_ptr<::SQLite::Database> DirectOpenForWrite(const std::string& storagePath);
};

}  // namespace Solvane::SQLite
