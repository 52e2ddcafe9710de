/*
 * Converts between the bytes of the local list and its records, and moves those bytes to and from
 * the disk. readString and appendString are the two halves of one string format; Parse and
 * AppendRecord build records on them. Parse hands out views, so the buffer given to it must
 * outlive the records.
 */
#include "assets/contents/LocalAssetList.h"

#include <cstdint>
#include <fstream>

#include "engine/core/AtomicFile.h"

namespace Brevant::Core::Manager {
namespace {

constexpr unsigned kGroupBits = 7;
constexpr std::uint8_t kMoreBit = 0x80;
constexpr unsigned kMaxShift = 63;

// The bytes AC 02 give 0x2C | (2 << 7) = 300. What was read is cut off the front of bytes, so
// calls in a row walk the list.
std::optional<std::string_view> readString(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (unsigned shift = 0;; shift += kGroupBits) {
        if (bytes.empty() || shift > kMaxShift) {
            return std::nullopt;
        }
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        const std::uint64_t group = byte & ~kMoreBit;
        // Nine groups fill 63 bits, so the tenth may add only the top one; a larger group would
        // lose bits in the shift.
        if (shift == kMaxShift && group > 1) {
            return std::nullopt;
        }
        length |= group << shift;
        if ((byte & kMoreBit) == 0) {
            break;
        }
    }
    // Compared in 64 bits, before the cast to size_t could shorten a huge count.
    if (length > bytes.size()) {
        return std::nullopt;
    }
    const std::string_view text = bytes.substr(0, static_cast<std::size_t>(length));
    bytes.remove_prefix(static_cast<std::size_t>(length));
    return text;
}

void appendString(std::string& bytes, std::string_view text) {
    std::uint64_t length = text.size();
    while (length >= kMoreBit) {
        bytes.push_back(static_cast<char>((length & ~std::uint64_t{kMoreBit}) | kMoreBit));
        length >>= kGroupBits;
    }
    // The last group is below 0x80, so its high bit is clear and ends the number; an empty text is
    // the single byte 0.
    bytes.push_back(static_cast<char>(length));
    bytes.append(text);
}

}  // namespace

std::optional<std::vector<LocalAssetList::Record>> LocalAssetList::Parse(std::string_view bytes) {
    std::vector<Record> records;
    while (!bytes.empty()) {
        const std::optional<std::string_view> name = readString(bytes);
        const std::optional<std::string_view> hash = name ? readString(bytes) : std::nullopt;
        if (!hash) {
            return std::nullopt;
        }
        records.push_back({*name, *hash});
    }
    return records;
}

std::optional<std::string> LocalAssetList::Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    // Opened at its end, the file tells its size here; an empty file gives an empty string, which
    // Parse reads as no records, not as a failure.
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

void LocalAssetList::AppendRecord(std::string& bytes, std::string_view name, std::string_view hash) {
    appendString(bytes, name);
    appendString(bytes, hash);
}

void LocalAssetList::Replace(const std::filesystem::path& path, std::string_view bytes) {
    Engine::AtomicFile::WriteUnflushed(path, bytes);
}

}  // namespace Brevant::Core::Manager
