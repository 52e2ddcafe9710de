/*
 * Turns a requested database path into a SQLiteStorage and opens connections with the flags and
 * key of the bound ISQLiteConfig. Both Create forms settle the path through locate, but the
 * callback form first checks for a shipped database without a persistent copy and hands that case
 * to a web request. Opening is a separate step that takes a plain path and copies nothing, so
 * Create has to come first for a shipped database.
 */
#include "foundation/data/SQLiteRepository.h"

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/web/WebRequest.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/config/ISQLiteConfig.h"
#include "foundation/data/FileLoadError.h"
#include "foundation/data/FileManager.h"
#include "foundation/data/FileNotFoundError.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/text/UrlString.h"

namespace Solvane::SQLite {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<::SQLite::Database> open(const std::string& path, bool forWrite) {
    auto config = Common::DefaultContainer::Resolve<ISQLiteConfig>();
    const int flags = forWrite ? config->OpenFlagsForReadWrite() : config->OpenFlagsForRead();
    auto connection = std::make_unique<::SQLite::Database>(path, flags);
    // The key is applied before the connection is handed out, because an encrypted database cannot
    // be read until it is set. An empty key skips the call.
    if (const std::string key = config->CryptoKey(); !key.empty()) {
        connection->key(key);
    }
    return connection;
}

// The persistent copy of a shipped database, or none when the path is not below the shipped folder.
std::optional<std::string> persistentCopyOf(const std::string& sourceStoragePath) {
    const std::string& shipped = Common::ApplicationVariables::streamingAssetsPath();
    // rfind with position 0 only tests the start of the path. An empty shipped folder is ruled out
    // first, since every path starts with the empty string and would count as shipped.
    if (shipped.empty() || sourceStoragePath.rfind(shipped, 0) != 0) {
        return std::nullopt;
    }
    // The remainder keeps its leading slash: with "/app/data" shipped and "/user" persistent,
    // "/app/data/db/a.db" becomes "/user/db/a.db".
    return Common::ApplicationVariables::persistentDataPath() + sourceStoragePath.substr(shipped.size());
}

// The shipped file as an address the engine's web request reads; each path segment is escaped.
std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        url += Http::Util::EncodingUtility::UrlString::EscapeDataString(
            std::string_view(path).substr(start, end - start));
        if (end < path.size()) {
            url += '/';
        }
        start = end + 1;
    }
    return url;
}

// Reads the shipped file through an engine web request on the routine runner and writes the copy once
// the request has ended.
void copyThroughRequest(const std::string& source, const std::string& target,
                        const SQLiteRepository::FoundCallback& onFound,
                        const SQLiteRepository::ErrorCallback& onError) {
    auto request = Engine::WebRequest::Get(fileUrl(source));
    request->Send();
    Common::SolvaneCoroutine::Process(
        request, [source, target, onFound, onError](const std::shared_ptr<Engine::WebRequest>& done) {
            std::exception_ptr error;
            if (done->Error()) {
                error = std::make_exception_ptr(FileLoadError(*done->Error()));
            } else {
                try {
                    FileManager::FileManager::WriteBinary(target, done->Body());
                } catch (...) {
                    error = std::current_exception();
                }
            }
            // The callbacks run outside the try block, so an exception thrown by onFound is not
            // mistaken for a failed write.
            if (error) {
                Brevant::Extensions::ActionExtension::SafeCall(onError, error);
            } else {
                Brevant::Extensions::ActionExtension::SafeCall(onFound, SQLiteStorage(source, target));
            }
        });
}

void copyShipped(const std::string& source, const std::string& target) {
    auto bytes = FileManager::FileManager::ReadBinary(source);
    if (!bytes) {
        throw FileLoadError("cannot read " + source);
    }
    FileManager::FileManager::WriteBinary(target, *bytes);
}

SQLiteStorage locate(const std::string& sourceStoragePath, StorageUsage usage) {
    // For a shipped path the usage plays no part: reading and writing both get the persistent
    // copy, and an existing copy is never refreshed here.
    if (auto copy = persistentCopyOf(sourceStoragePath)) {
        if (!fs::exists(*copy)) {
            copyShipped(sourceStoragePath, *copy);
        }
        return SQLiteStorage(sourceStoragePath, *copy);
    }
    // A path to be written may name a file that does not exist yet; for the other usages a missing
    // file is an error.
    if (usage == StorageUsage::ForWrite || fs::exists(sourceStoragePath)) {
        return SQLiteStorage(sourceStoragePath, sourceStoragePath);
    }
    throw FileNotFoundError(sourceStoragePath);
}

}  // namespace

void SQLiteRepository::Create(const std::string& sourceStoragePath, StorageUsage usage,
                              const FoundCallback& onFound, const ErrorCallback& onError) {
    if (auto copy = persistentCopyOf(sourceStoragePath); copy && !fs::exists(*copy)) {
        copyThroughRequest(sourceStoragePath, *copy, onFound, onError);
        return;
    }
    // SQLiteStorage has no default constructor, so the optional carries the result out of the try
    // block. onFound is called after it, which keeps the callback's own exceptions away from
    // onError.
    std::optional<SQLiteStorage> storage;
    try {
        storage = locate(sourceStoragePath, usage);
    } catch (...) {
        Brevant::Extensions::ActionExtension::SafeCall(onError, std::current_exception());
        return;
    }
    Brevant::Extensions::ActionExtension::SafeCall(onFound, *storage);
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
