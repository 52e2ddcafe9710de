/*
 * Checks the package layout and reads its index without trusting any size or offset found in the
 * bytes. IsIntact and IsIntactFile make the same test of length, magic and trailing CRC, in memory
 * and in pieces from disk. ReadIndex walks the index with one advancing position and gives up at
 * the first bad entry, so a caller gets the whole index or none.
 */
#include "engine/assets/AssetPackageFormat.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>

#include "engine/core/Crc32.h"

namespace Engine {
namespace {

// The lowest byte comes first: 01 02 reads as 0x0201, or 513. The caller must have checked that
// the bytes are there, and size may be at most 4.
std::uint32_t readLittle(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

bool isKnownKind(std::uint8_t kind) {
    // A range test, so the values of EntryKind must stay without gaps and Texture and Data must
    // remain its ends.
    return kind >= static_cast<std::uint8_t>(AssetPackageFormat::EntryKind::Texture) &&
           kind <= static_cast<std::uint8_t>(AssetPackageFormat::EntryKind::Data);
}

}  // namespace

bool AssetPackageFormat::IsIntact(std::span<const std::uint8_t> bytes) {
    // The length, at least 12 + 4 = 16, is tested first so that comparing the magic cannot read
    // past the end.
    if (bytes.size() < HeaderSize + ChecksumSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin())) {
        return false;
    }
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - ChecksumSize);
    return Crc32::Of(body) == readLittle(bytes, bytes.size() - ChecksumSize, ChecksumSize);
}

bool AssetPackageFormat::IsIntactFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in || size < HeaderSize + ChecksumSize) {
        return false;
    }
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::uint8_t> piece(kPiece);
    Crc32 crc;
    bool magic = false;
    // Stops before the stored checksum, which does not cover itself. A file of 100,000 bytes is
    // read as 65,536 and then 34,460.
    for (std::uintmax_t left = size - ChecksumSize; left > 0;) {
        const auto count = static_cast<std::size_t>(std::min<std::uintmax_t>(left, kPiece));
        if (!in.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(count))) {
            return false;
        }
        // Runs on the first piece only, which has at least 12 bytes and so holds the whole magic.
        if (!magic && !(magic = std::equal(Magic.begin(), Magic.end(), piece.begin()))) {
            return false;
        }
        crc.Update(std::span(piece).first(count));
        left -= count;
    }
    std::array<std::uint8_t, ChecksumSize> stored{};
    if (!in.read(reinterpret_cast<char*>(stored.data()), ChecksumSize)) {
        return false;
    }
    return crc.Value() == readLittle(stored, 0, ChecksumSize);
}

std::optional<std::vector<AssetPackageFormat::Entry>> AssetPackageFormat::ReadIndex(
    std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HeaderSize + ChecksumSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin()) ||
        readLittle(bytes, Magic.size(), 2) != Version) {
        return std::nullopt;
    }
    const std::size_t count = readLittle(bytes, Magic.size() + 2, 2);
    // Neither the index nor an entry's bytes may reach into the checksum.
    const std::size_t end = bytes.size() - ChecksumSize;
    constexpr std::size_t kLocationSize = 8;
    std::vector<Entry> entries;
    entries.reserve(count);
    std::set<std::pair<std::uint8_t, std::string>> seen;
    std::size_t position = HeaderSize;
    for (std::size_t i = 0; i < count; ++i) {
        // The position never passes the end, so this unsigned difference cannot wrap.
        if (end - position < 2) {
            return std::nullopt;
        }
        const std::uint8_t kind = bytes[position];
        const std::size_t nameLength = bytes[position + 1];
        position += 2;
        // A five-letter name needs 5 + 8 = 13 more bytes, for itself and its offset and length.
        if (!isKnownKind(kind) || nameLength == 0 || end - position < nameLength + kLocationSize) {
            return std::nullopt;
        }
        std::string name(reinterpret_cast<const char*>(bytes.data() + position), nameLength);
        position += nameLength;
        const std::size_t offset = readLittle(bytes, position, 4);
        const std::size_t length = readLittle(bytes, position + 4, 4);
        position += kLocationSize;
        // Comparing with end - offset avoids a sum that could overflow. Uniqueness is by kind and
        // name together, so a texture and an atlas may share a name.
        if (offset > end || length > end - offset || !seen.emplace(kind, name).second) {
            return std::nullopt;
        }
        // The span refers to the caller's bytes, which must outlive the returned entries.
        entries.push_back({static_cast<EntryKind>(kind), std::move(name), bytes.subspan(offset, length)});
    }
    return entries;
}

}  // namespace Engine
