#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"

namespace Solvane::FileManager {

// Whole-file access below the application's folders. It holds no keys and encrypts nothing.
class FileManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Answers whether to go on: for a file, with the folder's next file; for a folder, into it.
    using WalkCallback = std::function<bool(bool isDirectory, const std::string& fullPath)>;

    static const DateTime UNIX_EPOCH;

    static void Initialize() {}

    static const std::string& PersistentDataPath();
    static const std::string& AndroidPersistentDataPath() { return PersistentDataPath(); }
    static const std::string& TemporaryCachePath();
    static const std::string& AndroidTemporaryCachePath() { return TemporaryCachePath(); }
    static const std::string& DataPath();
    static const std::string& StreamingAssetsPath();

    // The folder, "/", then path, as a normalised full path.
    static std::string GetPersistentDataPath(const std::string& path);
    static std::string GetDataPath(const std::string& path);
    static std::string GetCachePath(const std::string& path);
    static std::string GetStreamingAssetsPath(const std::string& path);
    // path without its first baseDir.size() characters (one more when baseDir does not end in "/");
    // the prefix itself is not compared. Empty for an empty path.
    static std::string GetRelativePath(const std::string& path, const std::string& baseDir);

    // Creates the parent folder when needed and replaces the file as a whole, atomically: a failed or
    // interrupted write leaves the old file as it was. Throws std::system_error.
    static void WriteBinary(const std::string& path, std::span<const std::uint8_t> bytes);
    // None when the file does not exist.
    static std::optional<Bytes> ReadBinary(const std::string& path);
    static bool FileExists(const std::string& path);
    static bool IsFileExists(const std::string& path) { return FileExists(path); }
    static void DeleteFile(const std::string& path);
    static void CreateDirectory(const std::string& path);
    // Empties the folder, read-only files included, and keeps the folder itself. Symbolic links are
    // removed, never followed.
    static void DeleteAllFilesInDirectory(const std::string& path);
    // Whole seconds from UNIX_EPOCH to the last write, fraction dropped; -1 for a missing file.
    static std::int64_t GetTimeStamp(const std::string& path);
    // MD5 of the contents as 32 lower-case hex digits; none for a missing file.
    static std::optional<std::string> GetHash(const std::string& path);
    // Files first (in name order; a false answer skips the folder's remaining files), then sub-folders
    // (a true answer walks into one). A folder that vanished or may not be listed ends its walk
    // quietly. Symbolic links to folders are not walked into.
    static void WalkDirectoryTree(const std::string& directory, const WalkCallback& callback);
};

}  // namespace Solvane::FileManager
