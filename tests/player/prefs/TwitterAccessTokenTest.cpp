/*
 * Checks that a linked account's token pair is protected in the stored preferences, is readable
 * again afterwards, and counts as unlinked when it cannot be revealed. Most entries go through
 * KvsManager, while a plain twin record under the same stored key lets the tests write older forms
 * or look at the protected text itself. Reading accepts clear, unsealed and sealed texts, and
 * saving writes the sealed form. The last test counts key requests to show that a revealed text is
 * remembered by the object that read it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "foundation/data/Base64.h"
#include "foundation/data/BasicCrypto.h"
#include "platform/keystore/SecureKeyStore.h"
#include "player/prefs/TwitterAccessToken.h"
#include "storage/StorageFixture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/kvs/SerializeUtil.h"
#include "support/LogCapture.h"

namespace TwitterAccessTokenTests {
namespace {

using Brevant::App::ClientData::Prefs::TwitterAccessToken;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::SerializeUtil;

constexpr const char* kToken = "7588892-kagSNqWge8gB1WwE3plnFsJHAZVfxWD7Vb57p0b4";
constexpr const char* kSecret = "PbAiQoVxrwkVJWx7fzpT3e1anJBI58ROaNVx1jReWk";

// The same class as an older client wrote it: the four texts in clear.
class PlainToken : public Brevant::Common::Utility::StoredValueBase {
public:
    std::string Token;
    std::string TokenSecret;
    std::string UserId;
    std::string ScreenName;
    SOLVANE_RECORD(PlainToken, Token, TokenSecret, UserId, ScreenName)
    SOLVANE_STORED_KEY(PlainToken, "Brevant.App.ClientData.Prefs.TwitterAccessToken")
};

// The local key store, counting the keys it is asked for.
class CountingKeyStore : public Platform::LocalSecureKeyStore {
public:
    std::vector<std::uint8_t> GetOrCreateKey(const std::string& name, std::size_t length) override {
        // Counts before handing on to the local store, so the keys are the same as without
        // counting.
        ++asked;
        return LocalSecureKeyStore::GetOrCreateKey(name, length);
    }
    int asked = 0;
};

class TwitterAccessTokenTest : public StorageTests::StorageFixture {
protected:
    static TwitterAccessToken linked() {
        TwitterAccessToken token;
        token.SetToken(kToken);
        token.SetTokenSecret(kSecret);
        token.UserId = "7588892";
        token.ScreenName = "player";
        return token;
    }
    static std::string preferenceFile() {
        // Preferences are saved first, because the file is read directly from disk and would
        // otherwise lack the latest changes. Binary mode keeps its bytes as they are.
        Engine::Preferences::Save();
        std::ifstream in(Engine::Preferences::FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string storedText() {
        return Engine::Preferences::GetString(std::string(TwitterAccessToken::StoredKey));
    }
    // The bytes of an entry's text, where a text kept in clear would show.
    static std::string bytesOf(const std::string& text) {
        const std::vector<std::uint8_t> bytes = Solvane::Base64::Decode(text);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(TwitterAccessTokenTest, TheTokenPairIsNeverWrittenInClear) {
    TwitterAccessToken token = linked();
    KvsManager::Instance().SetData(token);
    const std::string file = preferenceFile();
    ASSERT_NE(file.find(storedText()), std::string::npos) << "the entry is in the file";
    // Looks in three places: the whole preference file, the decoded entry, and a token that was
    // serialized without being saved. The last shows that serializing protects the pair by itself,
    // without help from SetData. The decoded forms matter because Base64 would hide a clear text
    // from a plain search.
    for (const std::string& where :
         {file, bytesOf(storedText()), bytesOf(SerializeUtil::SerializeObject(linked()))}) {
        EXPECT_EQ(where.find(kToken), std::string::npos);
        EXPECT_EQ(where.find(kSecret), std::string::npos);
    }
    // The token text also begins with these digits, but the checks above have ruled out a clear
    // token, so a match here comes from the UserId field.
    EXPECT_NE(bytesOf(storedText()).find("7588892"), std::string::npos) << "the user id is kept plain";

    Restart();
    // Reading into a new object after the restart shows that the protection can be undone from
    // what was stored.
    const TwitterAccessToken read = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_EQ(read.Token(), kToken);
    EXPECT_EQ(read.TokenSecret(), kSecret);
    const auto response = read.GetResponse();
    EXPECT_EQ(response.Token, kToken);
    EXPECT_EQ(response.TokenSecret, kSecret);
    EXPECT_EQ(response.UserId, "7588892");
    EXPECT_EQ(response.ScreenName, "player");
    EXPECT_FALSE(read.IsNullOrEmpty());
}

TEST_F(TwitterAccessTokenTest, AnEntryWrittenInClearReadsAndIsProtectedAtTheNextSave) {
    PlainToken plain;
    plain.Token = kToken;
    plain.TokenSecret = kSecret;
    plain.UserId = "1";
    plain.ScreenName = "old";
    // Written straight to the preferences, past KvsManager, under the key that TwitterAccessToken
    // reads.
    Engine::Preferences::SetString(std::string(PlainToken::StoredKey), SerializeUtil::SerializeObject(plain));
    ASSERT_NE(bytesOf(storedText()).find(kToken), std::string::npos)
        << "in clear, as the older client kept it";

    TwitterAccessToken read = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_EQ(read.Token(), kToken);
    EXPECT_EQ(read.TokenSecret(), kSecret);
    // Reading alone does not convert the entry; this save replaces the clear texts with protected
    // ones.
    KvsManager::Instance().SetData(read);
    EXPECT_EQ(bytesOf(storedText()).find(kToken), std::string::npos);
    EXPECT_EQ(bytesOf(storedText()).find(kSecret), std::string::npos);
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>().TokenSecret(), kSecret);
}

// As a client before the seal protected a text: encrypted under the same key, no MAC.
std::string unsealedForm(const std::string& clear) {
    // Has to be the key the class itself asks for, with the same name and length, or the text
    // built here could not be revealed by it. The result is the mark followed by the Base64 of the
    // encrypted bytes.
    const auto key = ::Platform::SecureKeyStore::Get().GetOrCreateKey(
        TwitterAccessToken::KeyName, Solvane::Crypto::BasicCrypto::kKeyLength);
    const std::vector<std::uint8_t> bytes(clear.begin(), clear.end());
    return TwitterAccessToken::UnsealedMark +
           Solvane::Base64::Encode(Solvane::Crypto::BasicCrypto::Encrypt(
               std::span<const std::uint8_t>(key), std::span<const std::uint8_t>(bytes)));
}

TEST_F(TwitterAccessTokenTest, AnEntryProtectedWithoutASealReadsAndIsSealedAtTheNextSave) {
    PlainToken older;
    older.Token = unsealedForm(kToken);
    older.TokenSecret = unsealedForm(kSecret);
    older.UserId = "1";
    older.ScreenName = "old";
    Engine::Preferences::SetString(std::string(PlainToken::StoredKey), SerializeUtil::SerializeObject(older));

    TwitterAccessToken read = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_EQ(read.Token(), kToken);
    EXPECT_EQ(read.TokenSecret(), kSecret);
    KvsManager::Instance().SetData(read);
    const std::string saved = bytesOf(storedText());
    // This is a substring search, so UnsealedMark must not occur inside ProtectedMark: the saved
    // entry holds the latter, and the check would then fail on a correctly sealed text.
    EXPECT_EQ(saved.find(TwitterAccessToken::UnsealedMark), std::string::npos);
    EXPECT_NE(saved.find(TwitterAccessToken::ProtectedMark), std::string::npos);
    const TwitterAccessToken again = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_EQ(again.Token(), kToken);
    EXPECT_EQ(again.TokenSecret(), kSecret);
}

TEST_F(TwitterAccessTokenTest, AChangedSealedTextReadsAsUnlinked) {
    TwitterAccessToken token = linked();
    KvsManager::Instance().SetData(token);
    // Reading as PlainToken gives the sealed text with its mark. The mark has to come off before
    // the Base64 is decoded and go back on before the changed entry is stored.
    PlainToken stored = KvsManager::Instance().SafeGetDataSync<PlainToken>();
    const std::string mark = TwitterAccessToken::ProtectedMark;
    std::vector<std::uint8_t> sealed = Solvane::Base64::Decode(stored.Token.substr(mark.size()));
    // Also guards the indexing below: for an empty result, size() - 1 would wrap to a huge index.
    ASSERT_GT(sealed.size(), 32u);
    for (const std::size_t at : {std::size_t{0}, sealed.size() - 1}) {
        // Each round starts from the untouched bytes, so exactly one bit differs, first in the
        // first byte and then in the last. XOR with 1 changes the byte whatever its value.
        std::vector<std::uint8_t> changed = sealed;
        changed[at] ^= 0x01;
        PlainToken tampered = stored;
        tampered.Token = mark + Solvane::Base64::Encode(changed);
        Engine::Preferences::SetString(std::string(PlainToken::StoredKey),
                                       SerializeUtil::SerializeObject(tampered));
        TestSupport::LogCapture log;
        const TwitterAccessToken read = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
        EXPECT_EQ(read.Token(), "") << "byte " << at;
        EXPECT_TRUE(read.IsNullOrEmpty());
        // The two texts are sealed separately, so one bad text does not take the other with it.
        // The pair as a whole still counts as empty.
        EXPECT_EQ(read.TokenSecret(), kSecret) << "the untouched secret still reads";
    }
}

TEST_F(TwitterAccessTokenTest, AnUnlinkedOrUnreadableTokenIsEmpty) {
    TwitterAccessToken token = linked();
    token.SetDefault();
    EXPECT_TRUE(token.IsNullOrEmpty());
    EXPECT_EQ(token.Token(), "");

    TwitterAccessToken half = linked();
    // One missing half is enough to make the pair count as empty, even though the token itself is
    // still there.
    half.SetTokenSecret("");
    EXPECT_TRUE(half.IsNullOrEmpty());

    TwitterAccessToken stored = linked();
    KvsManager::Instance().SetData(stored);
    // The key is gone (another device, a wiped folder): what it protected cannot be read.
    std::filesystem::remove_all(Persistent() / "keys");
    TestSupport::LogCapture log;
    // The keys folder is removed after the save and before this new object reads anything, so no
    // text revealed earlier can stand in for the lost key. The result is an empty token and a log
    // line, not an exception.
    const TwitterAccessToken read = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_EQ(read.Token(), "");
    EXPECT_TRUE(read.IsNullOrEmpty());
    for (const std::string& line : log.Lines()) {
        // The first 20 characters of the stored text serve as its fingerprint in the log.
        EXPECT_EQ(line.find(storedText().substr(0, 20)), std::string::npos)
            << "nothing of the entry is logged";
    }
    EXPECT_GE(log.Count("cannot be read"), 1u);
}

// The service calls and the follower rows read the pair again and again: only the first read of a text
// opens the key files, and a text stored again, emptied or read from the store is revealed anew.
TEST_F(TwitterAccessTokenTest, ATextIsRevealedOnceUntilAnotherIsStored) {
    // The test keeps its own pointer to the installed store so that it can read the count later.
    auto keys = std::make_shared<CountingKeyStore>();
    ::Platform::SecureKeyStore::Install(keys);
    TwitterAccessToken original = linked();
    KvsManager::Instance().SetData(original);
    const TwitterAccessToken read = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    ASSERT_EQ(read.Token(), kToken);
    ASSERT_EQ(read.TokenSecret(), kSecret);
    const int afterFirstReads = keys->asked;
    // Without this check the comparison below would prove nothing: a store that is never asked
    // would give 0 both times.
    EXPECT_GT(afterFirstReads, 0);
    for (int again = 0; again < 3; ++again) {
        EXPECT_FALSE(read.IsNullOrEmpty());
        EXPECT_EQ(read.GetResponse().Token, kToken);
        EXPECT_EQ(read.GetResponse().TokenSecret, kSecret);
    }
    EXPECT_EQ(keys->asked, afterFirstReads) << "a text read before opens no key file";

    // The copy starts with the texts already revealed. Setting a new token must drop the
    // remembered one in the copy without touching the object it came from, otherwise one of the
    // next two reads would give the wrong text.
    TwitterAccessToken changed = read;
    changed.SetToken("another-token");
    EXPECT_EQ(changed.Token(), "another-token");
    EXPECT_EQ(read.Token(), kToken) << "the copy it came from keeps its own";
    KvsManager::Instance().SetData(changed);
    const TwitterAccessToken stored = KvsManager::Instance().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_EQ(stored.Token(), "another-token");
    EXPECT_EQ(stored.TokenSecret(), kSecret);
    changed.SetDefault();
    EXPECT_EQ(changed.Token(), "");
    EXPECT_TRUE(changed.IsNullOrEmpty());
    ::Platform::SecureKeyStore::Install(nullptr);
}

}  // namespace
}  // namespace TwitterAccessTokenTests
