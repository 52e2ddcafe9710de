/*
 * Does the work of the record store that does not depend on the record class: naming and opening
 * files, telling damage from other SQLite errors, and logging. The templates in the header call
 * these helpers around each read or write. A write that meets damage goes through
 * setAsideIfCorrupt and is tried again; if that fails too, noteDamaged lists the path until
 * DeleteDamagedFiles removes the file. That list is shared between threads and is touched only
 * under its mutex.
 */
#include "storage/records/LocalDBManager.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>

#include "engine/core/Session.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/CryptographicError.h"
#include "foundation/data/FileManager.h"
#include "foundation/data/FileNotFoundError.h"
#include "foundation/data/SQLiteRepository.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {
namespace {

std::string folderNameOf(const std::string& platform) {
    if (platform == "Android" || platform == "iOS") {
        return platform;
    }
    return "Editor";
}

// 40 upper-case hexadecimal digits.
std::string sha1Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) {
        throw Solvane::Crypto::CryptographicError("SHA-1 of a database file name failed");
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0xA3 becomes "A3".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

// Written by the database worker's writes and read by the main thread.
struct DamagedFileList {
    std::mutex mutex;
    std::set<std::string> paths;
};

DamagedFileList& damagedFileList() {
    return Engine::Session::Current().Get<DamagedFileList>();
}

// An exception_ptr can only be read by rethrowing it, so the pointer must not be null.
std::string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

LocalDBManager::LocalDBManager()
    : folderName_(folderNameOf(Solvane::Common::ApplicationVariables::platform())) {}

// For folder "iOS" and class FooRecord the hashed text is "GameData/iOS/FooRecord.db". Any change
// to this text changes the file name, and rows already stored would no longer be found.
std::string LocalDBManager::CachePath(std::string_view folderName, std::string_view shortName) {
    const std::string name = "GameData/" + std::string(folderName) + "/" + std::string(shortName) + ".db";
    return Solvane::FileManager::FileManager::GetPersistentDataPath(sha1Hex(name));
}

bool LocalDBManager::FileExists(const std::string& path) {
    return Solvane::FileManager::FileManager::FileExists(path);
}

void LocalDBManager::registrationFailed(const std::string& fullName, const std::exception_ptr& error) {
    Debug::LogError(fullName + ":" + messageOf(error));
}

std::unique_ptr<SQLite::Database> LocalDBManager::openForRead(const std::string& path) {
    return Solvane::SQLite::SQLiteRepository::DirectOpenForRead(path);
}

std::unique_ptr<SQLite::Database> LocalDBManager::openForWrite(const std::string& path) {
    return Solvane::SQLite::SQLiteRepository::DirectOpenForWrite(path);
}

// SQLite's extended codes keep the primary code in the low byte: 526 & 0xff is 14,
// SQLITE_CANTOPEN.
bool LocalDBManager::isCannotOpen(const SQLite::Exception& error) {
    return (error.getErrorCode() & 0xff) == SQLITE_CANTOPEN;
}

bool LocalDBManager::isDamage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    } catch (...) {
        // Errors from outside SQLite say nothing about the file, so they never cause it to be
        // moved.
        return false;
    }
}

// False means either that the error is not damage or that the move failed; in both cases the file
// is still in place and a retry would be pointless.
bool LocalDBManager::setAsideIfCorrupt(const std::string& path, const std::exception_ptr& error) {
    if (!isDamage(error)) {
        return false;
    }
    const std::string aside = path + ".corrupt";
    std::error_code failed;
    // The error_code form reports a failure without throwing, so the caller can still rethrow the
    // first error. A file set aside earlier under this name is replaced.
    std::filesystem::rename(path, aside, failed);
    Debug::LogError(
        "the local database " + path + " is damaged" +
        (failed ? " and could not be moved aside: " + failed.message() : "; it is kept as " + aside));
    return !failed;
}

void LocalDBManager::noteDamaged(const std::string& path) {
    DamagedFileList& damaged = damagedFileList();
    const std::lock_guard lock(damaged.mutex);
    // A set, so a path that fails repeatedly is listed once.
    damaged.paths.insert(path);
}

std::vector<std::string> LocalDBManager::DamagedFiles() {
    DamagedFileList& damaged = damagedFileList();
    const std::lock_guard lock(damaged.mutex);
    // Returns a copy made under the lock, which later changes to the list do not affect.
    return {damaged.paths.begin(), damaged.paths.end()};
}

bool LocalDBManager::DeleteDamagedFiles() {
    DamagedFileList& damaged = damagedFileList();
    const std::lock_guard lock(damaged.mutex);
    for (auto it = damaged.paths.begin(); it != damaged.paths.end();) {
        std::error_code failed;
        // The empty suffix is the database itself and comes last. Only its result decides whether
        // the path stays listed; a file that is already gone is no error, so its path is dropped
        // as well.
        for (std::string_view suffix : {"-journal", "-wal", "-shm", ""}) {
            std::error_code ignored;
            std::filesystem::remove(*it + std::string(suffix), suffix.empty() ? failed : ignored);
        }
        if (failed) {
            Debug::LogError("the damaged local database " + *it + " could not be deleted: " + failed.message());
            ++it;
        } else {
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = damaged.paths.erase(it);
        }
    }
    return damaged.paths.empty();
}

// Packs the error without throwing, so that Migrate can hand it straight to its error callback.
std::exception_ptr LocalDBManager::missingFile(const std::string& path) {
    return std::make_exception_ptr(Solvane::FileNotFoundError(path));
}

// SQLite errors are logged with their result name as well; others get the plain registrationFailed
// form.
void LocalDBManager::readFailed(const std::string& fullName, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SQLite::Exception& e) {
        Debug::LogError(fullName + ":" + e.getErrorStr() + ": " + e.what());
    } catch (...) {
        registrationFailed(fullName, error);
    }
}

void LocalDBManager::warnNoFile(const std::string& className) {
    std::string table = className;
    // FooRecord is logged as FooTable; the search resumes 5 characters on, just past the inserted
    // "Table".
    for (std::size_t at = table.find("Record"); at != std::string::npos; at = table.find("Record", at + 5)) {
        table.replace(at, 6, "Table");
    }
    Debug::LogWarning(Solvane::CompositeFormat::Format(
        "{0}はローカルに存在しないため、Delete処理は実行されませんでした。", table));
}

}  // namespace Brevant::Core::Manager
