/*
 * Feeds texts to the parser of the sound list and names to the check for bank names. A list has
 * one bank per line, as name, hash and an optional size, and one bad line refuses the whole text
 * and is reported by its number. The name rule matters to the parser too: a list naming a bank
 * outside the permitted folders is refused.
 */
#include "assets/sound/SoundHashList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sound/SoundBankName.h"

namespace AssetsTests {
namespace {
namespace SoundHashListTests {

using Brevant::Core::Manager::SoundBankName;
using Brevant::Core::Manager::SoundHashList;

// A row pairs a text with its expected result. Line numbers start at 1, and 0 means that no line
// is to blame, as for a valid text or an empty one.
struct ParseCase {
    const char* what;
    std::string text;
    bool valid;
    std::size_t invalidLine;
    std::vector<std::uint64_t> sizes;  // of the entries, in order
};

TEST(SoundHashListTest, ParsesEachLineOrRefusesTheWholeTextNamingTheLine) {
    // Blank lines are skipped but still counted: in the text with two of them before ",h2", the
    // bad line is number 4.
    const std::vector<ParseCase> cases = {
        {"three fields", "main/MainHome.acb,h1,10\nmusic/puzzle00000001.acb,h2,20\n", true, 0, {10, 20}},
        {"two fields give size 0", "voice/Member00012101.acb,h3\n", true, 0, {0}},
        {"fields after the third are ignored", "main/MainHome.acb,h1,10,extra,more", true, 0, {10}},
        {"an empty hash, as the device writes it", "main/MainHome.acb,\n", true, 0, {0}},
        {"empty lines are skipped", "\nmain/MainHome.acb,h1,10\n\n\nMainTop.acb,h2,3\n", true, 0, {10, 3}},
        {"one field", "main/MainHome.acb,h1,10\nmusic/puzzle00000001.acb\n", false, 2, {}},
        {"an empty name", "main/MainHome.acb,h1,10\n,h2,20\n", false, 2, {}},
        {"empty lines count in the line number", "main/MainHome.acb,h1,10\n\n\n,h2\n", false, 4, {}},
        {"a size that is no number", "main/MainHome.acb,h1,ten\n", false, 1, {}},
        {"a negative size", "main/MainHome.acb,h1,-1\n", false, 1, {}},
        {"a name that leaves the sound folder", "main/../../User/x.acb,h1,1\n", false, 1, {}},
        {"a name in another folder", "secret/Bank.acb,h1,1\n", false, 1, {}},
        {"an empty text", "", false, 0, {}},
    };
    for (const ParseCase& c : cases) {
        const SoundHashList::Parsed parsed = SoundHashList::Parse(c.text);
        EXPECT_EQ(parsed.valid, c.valid) << c.what;
        EXPECT_EQ(parsed.invalidLine, c.invalidLine) << c.what;
        std::vector<std::uint64_t> sizes;
        for (const auto& entry : parsed.entries) {
            sizes.push_back(entry.FileSize);
        }
        // For a refused text the expected sizes are empty, so entries read before the bad line
        // must be dropped as well; the "one field" row has a good first line.
        EXPECT_EQ(sizes, c.sizes) << c.what;
    }
    // The table compares sizes only, so the name and the hash are checked on this single entry.
    const auto parsed = SoundHashList::Parse("voice/Member00012101.acb,h3,30\n");
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].Name, "voice/Member00012101.acb");
    EXPECT_EQ(parsed.entries[0].Hash, "h3");
}

TEST(SoundHashListTest, OnlyBareNamesAndNamesInTheBankFoldersAreBankNames) {
    // A name is either bare or has one known folder in front; digits and underscores are accepted.
    for (const char* good :
         {"MainPreset.acb", "main/MainHome.acb", "music/puzzle00000001.acb", "voice/Member00012101.acb",
          "spskill/SPSkill00000005.acb", "crossvoice/112_103_1CrossVoiceB.acb"}) {
        EXPECT_TRUE(SoundBankName::IsValid(good)) << good;
    }
    // Refused here are empty names, parent steps, a leading slash, a second folder level, an
    // unknown folder, and names with a space, a backslash or a percent sign.
    for (const char* bad :
         {"", "..", "main/..", "main/", "/main/MainHome.acb", "voice/a/b.acb", "other/x.acb",
          "main/Main Home.acb", "main\\MainHome.acb", "crossvoice/%2e%2e.acb"}) {
        EXPECT_FALSE(SoundBankName::IsValid(bad)) << bad;
    }
}

}  // namespace SoundHashListTests
}  // namespace
}  // namespace AssetsTests
