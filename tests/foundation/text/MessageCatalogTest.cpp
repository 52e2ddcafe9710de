/*
 * Checks the reading of compiled gettext catalogs (.mo files) and the lookups made on them. Tests
 * take a real catalog from the locales folder or build one byte by byte, alter words at known
 * header offsets, and pass the result to MessageCatalog. Good input must give the right texts,
 * plural forms and counts in either byte order. Damaged or oversized input must end in
 * MoFormatError, and input that shares one text among many entries must not make memory use grow
 * out of proportion. Lookups that fail to find or format a text must still return something to
 * show.
 */
#include "foundation/text/MessageCatalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/MoFormatError.h"
#include "support/TempDir.h"
#include "support/allocation/AllocationMeter.h"

namespace {

using Solvane::Localize::MessageCatalog;
using Solvane::Localize::MoFormatError;

std::string catalogPath(const std::string& locale) {
    return std::string(BREVANT_TEST_LOCALES_DIR) + "/" + locale + "/LC_MESSAGES/messages.mo";
}

// Binary mode keeps the bytes as they are, which matters because the file's tables hold byte
// offsets.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Copies the bytes instead of casting the pointer, so the offset need not be aligned.
uint32_t wordAt(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);  // msgfmt writes the machine's order: little-endian here
    return value;
}

void setWord(std::string& bytes, size_t offset, uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, 4);
}

// Reverses the four bytes in place: 01 02 03 04 becomes 04 03 02 01.
void swapWord(std::string& bytes, size_t offset) {
    std::swap(bytes[offset], bytes[offset + 3]);
    std::swap(bytes[offset + 1], bytes[offset + 2]);
}

// The same catalog as a big-endian machine's msgfmt would write it.
std::string toBigEndian(std::string bytes) {
    // The header fields are read before any swapping, since afterwards they would no longer give
    // usable offsets and counts.
    uint32_t count = wordAt(bytes, 8);
    uint32_t originals = wordAt(bytes, 12);
    uint32_t translations = wordAt(bytes, 16);
    uint32_t hashSize = wordAt(bytes, 20);
    uint32_t hashOffset = wordAt(bytes, 24);
    // The header is seven words, 28 bytes.
    for (size_t i = 0; i < 7; ++i) {
        swapWord(bytes, i * 4);
    }
    // Both tables hold a length word and an offset word per string, so each has count * 2 words.
    // The strings themselves are bytes and need no swapping.
    for (uint32_t i = 0; i < count * 2; ++i) {
        swapWord(bytes, originals + i * 4);
        swapWord(bytes, translations + i * 4);
    }
    for (uint32_t i = 0; i < hashSize; ++i) {
        swapWord(bytes, hashOffset + i * 4);
    }
    return bytes;
}

// A catalog that passes every bounds check and yet is built to amplify: count entries "k0".."k<n>"
// whose translations all point at the one text.
std::string sharedTextCatalog(uint32_t count, const std::string& text) {
    std::vector<std::string> keys;
    size_t keyBytes = 0;
    for (uint32_t i = 0; i < count; ++i) {
        keys.push_back("k" + std::to_string(i));
        // The extra byte is the zero that ends each key.
        keyBytes += keys.back().size() + 1;
    }
    // The layout is header, key table, translation table, keys, text. With a count of 2 the tables
    // start at 28 and 44, the keys at 60, and the text at 66 after six bytes of keys.
    const uint32_t originals = 28;
    const uint32_t translations = originals + count * 8;
    const auto keysAt = static_cast<uint32_t>(translations + count * 8);
    const auto textAt = static_cast<uint32_t>(keysAt + keyBytes);
    // Filling with zeros already provides the revision, a hash table size of 0 and the end of each
    // key, so these are not written below.
    std::string bytes(textAt, '\0');
    setWord(bytes, 0, 0x950412de);
    setWord(bytes, 8, count);
    setWord(bytes, 12, originals);
    setWord(bytes, 16, translations);
    setWord(bytes, 24, textAt);
    uint32_t at = keysAt;
    for (uint32_t i = 0; i < count; ++i) {
        const auto length = static_cast<uint32_t>(keys[i].size());
        setWord(bytes, originals + i * 8, length);
        setWord(bytes, originals + i * 8 + 4, at);
        bytes.replace(at, length, keys[i]);
        at += length + 1;
        setWord(bytes, translations + i * 8, static_cast<uint32_t>(text.size()));
        // Every entry gets the same offset, so a small file claims count times the text's length
        // in translations.
        setWord(bytes, translations + i * 8 + 4, textAt);
    }
    return bytes + text;
}

TEST(MessageCatalogTest, EntriesSharingOneTextHoldItOnce) {
    const struct Case {
        const char* what;
        std::string text;
        std::string firstForm;
        std::string secondForm;  // the first again when there is no second
    } cases[] = {
        {"one long text", std::string(64 * 1024, 'x'), std::string(64 * 1024, 'x'),
         std::string(64 * 1024, 'x')},
        {"one long text of empty plural forms", std::string(64 * 1024, '\0'), "", ""},
        {"one text of many plural forms", std::string("one\0two", 7) + std::string(64 * 1024, '\0'), "one",
         "two"},
    };
    for (const Case& c : cases) {
        // In the first case the file has 86454 bytes, while a thousand separate copies of its text
        // would take over 65 million.
        const std::string bytes = sharedTextCatalog(1000, c.text);
        std::optional<MessageCatalog> catalog;
        // Created after the file's bytes, so the peak covers the reading and not the building of
        // the input.
        TestSupport::AllocationMeter meter;
        try {
            catalog = MessageCatalog::FromMo(bytes);
        } catch (const MoFormatError&) {
            // Refusing such a file is as good as reading it.
        }
        EXPECT_LE(meter.PeakBytes(), 4 * bytes.size()) << c.what << " in a file of " << bytes.size();
        if (catalog) {
            EXPECT_EQ(catalog->Count(), 1000u) << c.what;
            EXPECT_EQ(catalog->GetString("k999"), c.firstForm) << c.what;
            // The number 2 asks for the second form. An entry that has just one form answers with
            // that one, as in the first case.
            EXPECT_EQ(catalog->GetPluralString("k0", "k0s", 2), c.secondForm) << c.what;
        }
    }
}

TEST(MessageCatalogTest, RefusesFilesOverTheSizeLimitLikeDamagedOnes) {
    std::string bytes = readBytes(catalogPath("ja_JP"));
    // The padding lies behind everything the tables point to, so it changes the size and not the
    // content. One more byte then takes the file over the limit.
    bytes.resize(MessageCatalog::kMaxFileBytes, '\0');
    EXPECT_EQ(MessageCatalog::FromMo(bytes).Count(), 23u) << "a file at the limit is read";
    bytes.push_back('\0');
    TestSupport::TempDir folder;
    const auto path = folder / "messages.mo";
    std::ofstream(path, std::ios::binary) << bytes;
    // Both ways in are tried, since the limit has to hold for bytes in memory and for a file on
    // disk.
    const std::function<void()> reads[] = {[&] { MessageCatalog::FromMo(bytes); },
                                           [&] { MessageCatalog::FromFile(path); }};
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "a file over the limit was accepted";
        } catch (const MoFormatError& error) {
            EXPECT_NE(std::string(error.what()).find("damaged message catalog"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("limit"), std::string::npos) << error.what();
        }
    }
}

TEST(MessageCatalogTest, ReadsCompiledCatalogsInBothByteOrders) {
    std::string bytes = readBytes(catalogPath("ja_JP"));
    ASSERT_FALSE(bytes.empty());
    for (const std::string& form : {bytes, toBigEndian(bytes)}) {
        MessageCatalog catalog = MessageCatalog::FromMo(form);
        EXPECT_EQ(catalog.Count(), 23u) << "the header entry is not a translation";
        EXPECT_EQ(catalog.GetString("Network_0013"), "通信に失敗しました。タイトルに戻ります。");
        EXPECT_EQ(catalog.GetString("Test_0001"), "一行目\\n二行目")
            << "the catalog keeps backslash-n as typed";
        EXPECT_EQ(catalog.Rule().FormCount(), 1);
        // The first 5 chooses the plural form and the second fills the placeholder. The catalog
        // has a single form, so the choice is the same for any number.
        EXPECT_EQ(catalog.GetPluralString("DateTime_0001", "DateTime_0001", 5, 5), "終了まであと5時間");
    }
}

TEST(MessageCatalogTest, LooksUpFormatsAndChoosesPluralForms) {
    MessageCatalog ja = MessageCatalog::FromFile(catalogPath("ja_JP"));
    MessageCatalog en = MessageCatalog::FromFile(catalogPath("en_US"));
    EXPECT_EQ(ja.GetString("No_0000"), "No_0000") << "a missing label answers itself";
    EXPECT_EQ(ja.GetString("Test_0002", 3), "ハート3個");
    EXPECT_EQ(ja.GetString("No_{0}", 4), "No_4") << "the label is the format when untranslated";

    EXPECT_EQ(en.GetPluralString("DateTime_0000", "DateTime_0000", 1, 1), "1 day left");
    EXPECT_EQ(en.GetPluralString("DateTime_0000", "DateTime_0000", 2, 2), "2 days left");
    EXPECT_EQ(en.GetPluralString("DateTime_0006", "DateTime_0006\t", 0, 0), "0 minutes left")
        << "lookups go by the singular whatever the plural key";
    // With no translation the two keys serve as the forms: 1 takes the singular, 3 the plural, and
    // the placeholder is filled either way.
    EXPECT_EQ(en.GetPluralString("One {0}", "Many {0}", 1, 1), "One 1");
    EXPECT_EQ(en.GetPluralString("One {0}", "Many {0}", 3, 3), "Many 3");
    EXPECT_EQ(en.GetString("DateTime_0000"), "{0} day left")
        << "a plain lookup of a plural entry gives its first form";
}

TEST(MessageCatalogTest, KeepsTextsWhosePlaceholdersDoNotFit) {
    MessageCatalog ja = MessageCatalog::FromFile(catalogPath("ja_JP"));
    EXPECT_EQ(ja.GetString("Test_0003", 5), "残り{0}個 {") << "stray brace";
    EXPECT_EQ(ja.GetString("Test_0004", 1), "{0}と{1}") << "placeholder without an argument";
    // The plural form is chosen first and formatted second, so when formatting fails it is "b {"
    // that comes back unchanged, without an exception.
    EXPECT_EQ(ja.GetPluralString("a {", "b {", 2, 2), "b {");
}

TEST(MessageCatalogTest, RefusesDamagedFilesWithAClearError) {
    const std::string good = readBytes(catalogPath("ja_JP"));
    // The table offsets come from the good file, so the lambdas can reach a given entry. Entries
    // take 8 bytes: originals + 8 is the length of the second string and originals + 12 its
    // offset.
    const uint32_t originals = wordAt(good, 12);
    const uint32_t translations = wordAt(good, 16);
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"shorter than the header", [](std::string& b) { b.resize(27); }},
        {"no magic", [](std::string& b) { setWord(b, 0, 0x12345678); }},
        {"unknown revision", [](std::string& b) { setWord(b, 4, 0x00020000); }},
        {"count beyond the tables", [](std::string& b) { setWord(b, 8, 0xffffffff); }},
        {"originals table outside", [&](std::string& b) { setWord(b, 12, static_cast<uint32_t>(b.size())); }},
        {"translations table outside", [&](std::string& b) { setWord(b, 16, 0xfffffff0); }},
        {"hash table outside", [&](std::string& b) { setWord(b, 20, 0x40000000); }},
        {"string offset outside",
         [&](std::string& b) { setWord(b, originals + 12, static_cast<uint32_t>(b.size()) + 1); }},
        {"string length outside",
         [&](std::string& b) { setWord(b, translations + 8, static_cast<uint32_t>(b.size())); }},
        {"offset and length wrap around",
         [&](std::string& b) {
             // Added in 32 bits, 0xffffff00 and 0x200 wrap round to 0x100, which looks like a
             // place inside the file. A bounds check has to compare without that overflow to
             // refuse this entry.
             setWord(b, originals + 8, 0xffffff00);
             setWord(b, originals + 12, 0x00000200);
         }},
        {"cut short in the strings", [](std::string& b) { b.resize(b.size() - 40); }},
        {"plural rule that does not parse",
         [](std::string& b) {
             // The replacement is also 9 characters long, so all lengths and offsets stay right
             // and the plural rule is the one thing broken. If the text is not found, the
             // assertion fails and leaves the lambda with the bytes unchanged.
             size_t at = b.find("plural=0;");
             ASSERT_NE(at, std::string::npos);
             b.replace(at, 9, "plural=(;");
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one kind of damage from hiding another.
        std::string bytes = good;
        c.damage(bytes);
        try {
            MessageCatalog::FromMo(bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const MoFormatError& error) {
            EXPECT_NE(std::string(error.what()).find("damaged message catalog"), std::string::npos) << c.name;
        }
    }
    // A file that cannot be opened is also an exception, not an empty catalog.
    EXPECT_THROW(MessageCatalog::FromFile("/no/such/messages.mo"), std::runtime_error);
}

}  // namespace
