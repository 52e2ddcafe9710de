/*
 * Checks how a file name is turned into its stored name: each byte is combined by exclusive-or
 * with a repeating 16-byte key and written as two hex digits. One test compares fixed answers for
 * the key in the settings, the other checks rules that hold under any key.
 */
#include "foundation/data/Crypto.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"

namespace {

using Brevant::Common::Utility::Crypto;

// Undoes only the hex step, not the key. A last single digit would be dropped.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

TEST(CryptoTest, KnownNamesUnderTheRepositoryTestKey) {
    // Stops the test at once under another key, where the whole table would fail without saying
    // why.
    ASSERT_EQ(Engine::Settings::Get(Crypto::KeySetting), "Tst0NameKey2024A")
        << "answers below are for this key";
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"", ""},
        {"abcde.dat", "351117542b4f09043f"},
        {"Common/LoadingSign.dat", "171c195d210f422924041d5b5e556728331d5a542f15"},
        {"opening.usm", "3b03115e270f0a4b3e1614"},
        {"é", "97da"},
        {"ハ", "b7f0fb"},
    };
    // Bytes count, not characters: "é" is two bytes in UTF-8 and gives four digits, "ハ" three
    // bytes and six.
    for (const Case& c : cases) {
        EXPECT_EQ(Crypto::Encrypto(c.name), c.file) << c.name;
    }
}

// Properties that hold whatever the key: exclusive-or with the same key cancels between two names, and
// the key starts over at byte 16.
TEST(CryptoTest, KeyRepeatsEverySixteenBytesAndOutputIsLowerCaseHex) {
    // At 33 bytes the names are long enough for the key to start over twice, at bytes 16 and 32.
    std::string a = "Common/LoadingSign_background.dat";
    std::string b = "Common/SceneChange_background.dat";
    ASSERT_EQ(a.size(), b.size());
    std::string ea = fromHex(Crypto::Encrypto(a));
    std::string eb = fromHex(Crypto::Encrypto(b));
    ASSERT_EQ(ea.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(ea[i] ^ eb[i], a[i] ^ b[i]) << "byte " << i;
        if (i >= Crypto::KeyLength) {
            EXPECT_EQ(ea[i] ^ a[i], ea[i - Crypto::KeyLength] ^ a[i - Crypto::KeyLength]) << "byte " << i;
        }
    }
    std::string scrambled = Crypto::Encrypto(a);
    EXPECT_EQ(scrambled.size(), a.size() * 2);
    EXPECT_EQ(scrambled.find_first_not_of("0123456789abcdef"), std::string::npos) << scrambled;
    EXPECT_EQ(Crypto::Encrypto("Bexi_.dat").size(), 18u) << "5 characters and .dat give 18 digits";
    EXPECT_EQ(Crypto::Encrypto(a), scrambled) << "the same name always gives the same file name";
}

}  // namespace
