/*
 * Checks the binary package layout at two levels: whether the bytes are whole, judged by the
 * trailing checksum, and whether the index describes entries that make sense. The two checks are
 * independent, so a test of the index first renews the checksum, and a package with a stale
 * checksum can still have its index read. Judging a file must give the same answer as judging its
 * bytes in memory.
 */
#include "engine/assets/AssetPackageFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/assets/PackageBytes.h"
#include "engine/core/Crc32.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace {
namespace PackageFormatTests {

using Engine::AssetPackageFormat;
using Bytes = std::vector<std::uint8_t>;
using PackageBytes::appendLittle;

// A package as content/PACKAGES.md lays it out: one data entry "fill" with the given bytes.
Bytes package(const Bytes& data) {
    // The header is magic, version and entry count, 12 bytes in all. The record is kind, name
    // length, name, offset and size.
    Bytes bytes(AssetPackageFormat::Magic.begin(), AssetPackageFormat::Magic.end());
    appendLittle(bytes, AssetPackageFormat::Version, 2);
    appendLittle(bytes, 1, 2);
    bytes.push_back(5);
    bytes.push_back(4);
    bytes.insert(bytes.end(), {'f', 'i', 'l', 'l'});
    // The offset counts from the start of the package: 12 bytes of header and 14 of record (1 + 1
    // + 4 + 4 + 4) put the data at 26. A longer name would move it.
    appendLittle(bytes, 26, 4);
    appendLittle(bytes, static_cast<std::uint32_t>(data.size()), 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    // The checksum covers everything before it, so it must be appended last.
    appendLittle(bytes, Engine::Crc32::Of(bytes), 4);
    return bytes;
}

TEST(AssetPackageFormatTest, APackageIsWholeOnlyAsItWasWritten) {
    const Bytes intact = package({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(AssetPackageFormat::IsIntact(intact));
    // The package is 38 bytes long. These positions fall in the magic, the version, the entry's
    // offset and the checksum itself.
    for (std::size_t index : {std::size_t{0}, std::size_t{8}, std::size_t{20}, intact.size() - 1}) {
        Bytes changed = intact;
        changed[index] ^= 0x10;
        EXPECT_FALSE(AssetPackageFormat::IsIntact(changed)) << "byte " << index;
    }
    EXPECT_FALSE(AssetPackageFormat::IsIntact(Bytes(intact.begin(), intact.end() - 1)));
    // 15 bytes are one fewer than the smallest package: 12 of header and 4 of checksum.
    EXPECT_FALSE(AssetPackageFormat::IsIntact(Bytes(intact.begin(), intact.begin() + 15)));
    EXPECT_FALSE(AssetPackageFormat::IsIntact({}));

    Bytes empty(AssetPackageFormat::Magic.begin(), AssetPackageFormat::Magic.end());
    appendLittle(empty, AssetPackageFormat::Version, 2);
    appendLittle(empty, 0, 2);
    appendLittle(empty, Engine::Crc32::Of(empty), 4);
    EXPECT_TRUE(AssetPackageFormat::IsIntact(empty)) << "a package of no entries is 16 bytes";
}

// A file is read in pieces of 64 KiB: a package of several pieces, changed at a piece's edges, is judged
// as its bytes in memory are.
TEST(AssetPackageFormatTest, APackageFileIsJudgedPieceByPieceAsItsBytesAre) {
    const TestSupport::TempDir folder;
    // Writes the bytes to a file, requires the file's verdict to match the one in memory, and
    // returns it so the caller can also check which verdict it was.
    const auto judged = [&](const Bytes& bytes) {
        TestSupport::WriteFile(folder / "package", std::string(bytes.begin(), bytes.end()));
        const bool fromFile = AssetPackageFormat::IsIntactFile(folder / "package");
        EXPECT_EQ(fromFile, AssetPackageFormat::IsIntact(bytes)) << bytes.size() << " bytes";
        return fromFile;
    };
    // With 30 bytes around the data the file has 200,030 bytes: three full pieces and a fourth of
    // 3,422.
    Bytes data(200'000);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    const Bytes intact = package(data);
    EXPECT_TRUE(judged(intact));
    // 65,535 is the last byte of the first piece and 65,536 the first of the second. The fifth
    // byte from the end is the last one of data, just before the checksum.
    for (std::size_t index : {std::size_t{0}, std::size_t{65'535}, std::size_t{65'536}, intact.size() - 5,
                              intact.size() - 1}) {
        Bytes changed = intact;
        changed[index] ^= 0x10;
        EXPECT_FALSE(judged(changed)) << "byte " << index;
    }
    EXPECT_FALSE(judged(Bytes(intact.begin(), intact.end() - 1)));
    EXPECT_FALSE(judged(Bytes(intact.begin(), intact.begin() + 15)));
    EXPECT_TRUE(judged(package({1, 2, 3})));
    EXPECT_FALSE(AssetPackageFormat::IsIntactFile(folder / "missing"));
}

TEST(AssetPackageFormatTest, TheIndexIsReadOnlyWhenEveryEntryLiesInsideTheData) {
    using PackageBytes::Kind;
    const std::vector<PackageBytes::Entry> entries = {
        {Kind::Texture, "bg", {1, 2, 3}}, {Kind::Atlas, "bg", {4}}, {Kind::Data, "empty", {}}};
    const Bytes bytes = PackageBytes::Write(entries);
    auto index = AssetPackageFormat::ReadIndex(bytes);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 3u);
    EXPECT_EQ((*index)[1].kind, Kind::Atlas);
    EXPECT_EQ((*index)[1].name, "bg") << "one name may serve two kinds";
    EXPECT_EQ(Bytes((*index)[0].bytes.begin(), (*index)[0].bytes.end()), (Bytes{1, 2, 3}));
    EXPECT_TRUE((*index)[2].bytes.empty());

    // Each change below is sealed with a fresh checksum, so that it is the index that refuses it.
    const auto resealed = [&](auto change) {
        Bytes changed = PackageBytes::Write(entries, false);
        change(changed);
        PackageBytes::sealWithChecksum(changed);
        return changed;
    };
    // From here the first record holds its kind at +0, name length at +1, "bg" at +2, offset at +4
    // and size at +8. Setting the size's low byte to 0xFF claims 255 bytes where the entry has 3.
    const std::size_t firstRecord = AssetPackageFormat::HeaderSize;
    const struct {
        const char* what;
        Bytes bytes;
    } refused[] = {
        {"another version", resealed([](Bytes& b) { b[8] = 2; })},
        {"more entries than the index holds", resealed([](Bytes& b) { b[10] = 9; })},
        {"an unknown kind", resealed([&](Bytes& b) { b[firstRecord] = 6; })},
        {"an empty name", resealed([&](Bytes& b) { b[firstRecord + 1] = 0; })},
        {"bytes past the data", resealed([&](Bytes& b) { b[firstRecord + 4 + 4] = 0xFF; })},
        {"a kind and name twice", PackageBytes::Write({{Kind::Data, "a", {}}, {Kind::Data, "a", {}}})},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(AssetPackageFormat::ReadIndex(c.bytes)) << c.what;
    }
    EXPECT_FALSE(AssetPackageFormat::ReadIndex(Bytes(bytes.begin(), bytes.begin() + 15))) << "too short";
    Bytes renamed = bytes;
    // Flipping 0x20 turns the letter b into B, a name that is still valid, while the checksum no
    // longer fits.
    renamed[firstRecord + 2] ^= 0x20;
    ASSERT_TRUE(AssetPackageFormat::ReadIndex(renamed)) << "the checksum is for IsIntact to check";
    EXPECT_EQ((*AssetPackageFormat::ReadIndex(renamed))[0].name, "Bg");
}

}  // namespace PackageFormatTests
}  // namespace
