#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Core::Manager {

// The local list "list.bytes": records to the end of the file, with no header, count or checksum.
// A record is two strings, the asset name and the hash of the device's copy (empty when there is
// none); a string is its UTF-8 bytes after their count, an unsigned number written seven bits a byte,
// lowest group first, with the high bit set on every byte but the last.
class LocalAssetList {
public:
    // A record, pointing into the bytes it was read from.
    struct Record {
        std::string_view name;
        std::string_view hash;

        bool operator==(const Record&) const = default;
    };

    // The records in file order; none when the bytes end inside a record or a count is not a number
    // of at most 64 bits.
    static std::optional<std::vector<Record>> Parse(std::string_view bytes);
    // The file's bytes, for Parse; none when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    static void AppendRecord(std::string& bytes, std::string_view name, std::string_view hash);

    // Puts the bytes in place of the file through a temporary file beside it, so that a failed write
    // leaves the old list whole. The new list is not flushed to the disk first: a list that a power
    // loss cuts short reads as no list, and every package is then merely fetched again. Throws
    // std::system_error (std::filesystem::filesystem_error) when it cannot.
    static void Replace(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace Brevant::Core::Manager
