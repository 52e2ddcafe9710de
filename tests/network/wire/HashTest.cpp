/*
 * Pins the salted, keyed hash to values computed outside the program, then checks its cuts, its
 * kept answer and the lifetime of its salt and key. The fixture binds a fixed configuration in the
 * container, and the static hash functions fetch their settings and their algorithm from there.
 * Those settings last for one engine session, so a test that wants new ones must start a session
 * as well as bind them.
 */
#include "network/wire/Hash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Session.h"
#include "foundation/data/ICryptoConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/wire/HmacSha256.h"

namespace {

using Solvane::Crypto::Hash;

// The expected texts below depend on this salt and hash key, so changing either means computing
// them again.
class FixedCryptoConfig : public Solvane::Crypto::ICryptoConfig {
public:
    std::string CryptoKey() override { return "0123456789abcdef"; }
    std::string HashSalt() override { return "saltsalt"; }
    std::string HashKey() override {
        return "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    }
    std::unique_ptr<Solvane::Crypto::KeyedHashAlgorithm> GetHashAlgorithm(
        std::span<const std::uint8_t> secretKey) override {
        return std::make_unique<Solvane::Crypto::HmacSha256>(secretKey);
    }
};

class HashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Solvane::Common::DefaultContainer::Bind<Solvane::Crypto::ICryptoConfig>(
            std::make_shared<FixedCryptoConfig>());
    }
};

// Expected values come from Python's hmac and base64 modules.
TEST_F(HashTest, KeyedHashOfSaltAndTextCutToItsMiddle) {
    // The sixteen characters stand for digest bytes 11 to 22. That matches two cuts: the middle 16
    // bytes of the digest, 8 to 23, give 24 characters of base64, and the middle 16 of those start
    // after four characters, or three bytes.
    EXPECT_EQ(Hash::HashString("crypt-key-000001", 16), "TKSjDGxGU7p4Po8f");
    EXPECT_EQ(Hash::HashString("crypt-key-000001", 0), "c7mM8cphlRUv7CBMpKMMbEZTung+jx8eQheJPzppEOA=");
}

TEST_F(HashTest, LengthsOfTheCuts) {
    const std::string whole = Hash::HashString("any text", 0);
    // A length of 0 means no cut: 32 bytes make 44 base64 characters, the last being padding.
    EXPECT_EQ(whole.size(), 44u);
    EXPECT_EQ(whole.back(), '=');
    const std::string cut = Hash::HashString("any text", 16);
    EXPECT_EQ(cut.size(), 16u);
    EXPECT_EQ(cut.find('='), std::string::npos);

    const auto digest = Hash::HashBytes("any text", 0);
    ASSERT_EQ(digest.size(), 32u);
    EXPECT_EQ(Hash::HashBytes("any text", 40), digest) << "longer than the digest: the whole digest";
    EXPECT_EQ(Hash::HashBytes("any text", 16),
              std::vector<std::uint8_t>(digest.begin() + 8, digest.begin() + 24));
    // An odd remainder falls to the end: 32 - 3 leaves 29, so 14 bytes are dropped in front and 15
    // behind.
    EXPECT_EQ(Hash::HashBytes("any text", 3),
              std::vector<std::uint8_t>(digest.begin() + 14, digest.begin() + 17));
}

// The last answer is kept for the payload key's sake; another text or another cut must not get it.
TEST_F(HashTest, AKeptAnswerIsOnlyForTheSameTextAndCut) {
    struct Case {
        const char* text;
        int maxLength;
        const char* expected;
    } cases[] = {
        {"crypt-key-000001", 16, "TKSjDGxGU7p4Po8f"},
        {"crypt-key-000001", 16, "TKSjDGxGU7p4Po8f"},
        {"crypt-key-000001", 0, "c7mM8cphlRUv7CBMpKMMbEZTung+jx8eQheJPzppEOA="},
        {"crypt-key-000001", 16, "TKSjDGxGU7p4Po8f"},
    };
    const std::string other = Hash::HashString("other text", 16);
    for (const Case& c : cases) {
        EXPECT_EQ(Hash::HashString(c.text, c.maxLength), c.expected) << c.maxLength;
        // Asking for the other text between rows makes the latest answer belong to a different
        // text whenever a row is hashed, so a wrongly reused answer would show.
        EXPECT_EQ(Hash::HashString("other text", 16), other);
    }
    EXPECT_NE(other, "TKSjDGxGU7p4Po8f");
}

TEST_F(HashTest, SaltAndKeyAreKeptFromTheirFirstUse) {
    const std::string before = Hash::HashString("x", 0);

    class OtherSalt : public FixedCryptoConfig {
    public:
        std::string HashSalt() override { return "other"; }
    };
    Solvane::Common::DefaultContainer::Bind<Solvane::Crypto::ICryptoConfig>(std::make_shared<OtherSalt>());
    EXPECT_EQ(Hash::HashString("x", 0), before);
    Engine::Session next;
    Solvane::Common::DefaultContainer::Bind<Solvane::Crypto::ICryptoConfig>(std::make_shared<OtherSalt>());
    // The text and cut are the same as before, so this also shows that the answer kept in the
    // earlier session is not handed out again.
    EXPECT_NE(Hash::HashString("x", 0), before) << "a new session reads the bound configuration";
}

}  // namespace
