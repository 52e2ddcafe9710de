/*
 * Pins the byte format of the local asset list and the way it is replaced on disk. A record is a
 * name and a hash, each preceded by its byte count. AppendRecord adds one to a string, Parse turns
 * the bytes back into records or gives nothing, and Read and Replace move the bytes from and to a
 * file.
 */
#include "assets/contents/LocalAssetList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace AssetsTests {
namespace {
namespace LocalListTests {

using Brevant::Core::Manager::LocalAssetList;
using Record = LocalAssetList::Record;
using ::testing::ElementsAre;

// 300 is 2 * 128 + 44, so its first byte is 44 with the top bit set, 0xac, and its second is 2. A
// set top bit means that another byte follows.
TEST(LocalAssetListTest, CountsTakeSevenBitsAByteLowestFirst) {
    struct Case {
        std::size_t length;
        // Built by length, since the literal "\0" would convert to an empty string.
        std::string count;
    } cases[] = {{0, std::string(1, '\0')},
                 {127, "\x7f"},
                 {128, "\x80\x01"},
                 {300, "\xac\x02"},
                 {16384, std::string("\x80\x80\x01")}};
    for (const Case& c : cases) {
        std::string bytes;
        const std::string name(c.length, 'n');
        LocalAssetList::AppendRecord(bytes, name, "h");
        EXPECT_EQ(bytes, c.count + name + "\x01h") << c.length;
        EXPECT_THAT(LocalAssetList::Parse(bytes).value(), ElementsAre(Record{name, "h"}));
    }
}

TEST(LocalAssetListTest, BytesThatEndInsideARecordOrHoldNoCountDoNotParse) {
    std::string whole;
    LocalAssetList::AppendRecord(whole, "item/3d07", "abc");
    const std::size_t boundary = whole.size();
    LocalAssetList::AppendRecord(whole, "banner/00", "");
    ASSERT_TRUE(LocalAssetList::Parse(whole));
    EXPECT_THAT(LocalAssetList::Parse("").value(), ::testing::IsEmpty());
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        // The first record takes 1 + 9 + 1 + 3 = 14 bytes. A cut right there leaves a complete,
        // shorter list.
        if (cut == boundary) {
            EXPECT_THAT(LocalAssetList::Parse(whole.substr(0, cut)).value(),
                        ElementsAre(Record{"item/3d07", "abc"}));
            continue;
        }
        EXPECT_FALSE(LocalAssetList::Parse(whole.substr(0, cut))) << "cut after " << cut;
    }
    EXPECT_FALSE(LocalAssetList::Parse(std::string(10, '\xff') + "\x01" + "a\x00"))
        << "a count beyond 64 bits";
    // These ten bytes are 2^64 - 1, which still fits in 64 bits. Added to a position of 10 it
    // would wrap to 9, so a bounds check by plain addition would let it through.
    EXPECT_FALSE(LocalAssetList::Parse("\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01" + whole))
        << "a count too large";
}

TEST(LocalAssetListTest, ReplacingLeavesTheOldListWholeWhenTheWriteFails) {
    TestSupport::TempDir folder;
    const auto path = folder / "list.bytes";
    // The literal is split because "\x01a" would be read as the single escape 0x1a.
    LocalAssetList::Replace(path,
                            "\x01"
                            "a\x01"
                            "b");
    EXPECT_THAT(LocalAssetList::Parse(LocalAssetList::Read(path).value()).value(),
                ElementsAre(Record{"a", "b"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "list.bytes.tmp"));

    // A folder at the temporary's path keeps the new list from being written.
    std::filesystem::create_directory(folder / "list.bytes.tmp");
    EXPECT_THROW(LocalAssetList::Replace(path, std::string(1, '\0') + std::string(1, '\0')),
                 std::system_error);
    EXPECT_THAT(LocalAssetList::Parse(LocalAssetList::Read(path).value()).value(),
                ElementsAre(Record{"a", "b"}));
    EXPECT_FALSE(LocalAssetList::Read(folder / "none"));
}

}  // namespace LocalListTests
}  // namespace
}  // namespace AssetsTests
