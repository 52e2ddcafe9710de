#include "engine/assets/AssetPackageFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Crc32.h"

namespace {
namespace PackageFormatTests {

using Engine::AssetPackageFormat;
using Bytes = std::vector<std::uint8_t>;

void appendLittle(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A package as content/PACKAGES.md lays it out: one data entry "fill" with the given bytes.
Bytes package(const Bytes& data) {
    Bytes bytes(AssetPackageFormat::Magic.begin(), AssetPackageFormat::Magic.end());
    appendLittle(bytes, AssetPackageFormat::Version, 2);
    appendLittle(bytes, 1, 2);
    bytes.push_back(5);
    bytes.push_back(4);
    bytes.insert(bytes.end(), {'f', 'i', 'l', 'l'});
    appendLittle(bytes, 26, 4);
    appendLittle(bytes, static_cast<std::uint32_t>(data.size()), 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    appendLittle(bytes, Engine::Crc32::Of(bytes), 4);
    return bytes;
}

TEST(AssetPackageFormatTest, APackageIsWholeOnlyAsItWasWritten) {
    const Bytes intact = package({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(AssetPackageFormat::IsIntact(intact));
    for (std::size_t index : {std::size_t{0}, std::size_t{8}, std::size_t{20}, intact.size() - 1}) {
        Bytes changed = intact;
        changed[index] ^= 0x10;
        EXPECT_FALSE(AssetPackageFormat::IsIntact(changed)) << "byte " << index;
    }
    EXPECT_FALSE(AssetPackageFormat::IsIntact(Bytes(intact.begin(), intact.end() - 1)));
    EXPECT_FALSE(AssetPackageFormat::IsIntact(Bytes(intact.begin(), intact.begin() + 15)));
    EXPECT_FALSE(AssetPackageFormat::IsIntact({}));

    Bytes empty(AssetPackageFormat::Magic.begin(), AssetPackageFormat::Magic.end());
    appendLittle(empty, AssetPackageFormat::Version, 2);
    appendLittle(empty, 0, 2);
    appendLittle(empty, Engine::Crc32::Of(empty), 4);
    EXPECT_TRUE(AssetPackageFormat::IsIntact(empty)) << "a package of no entries is 16 bytes";
}

}  // namespace PackageFormatTests
}  // namespace
