/*
 * Drives the static FileManager through real files and checks what reaches the disk, what reads
 * back and what a restart still knows. An encrypted WriteText puts the sealed text in the data
 * file and that file's key in one shared, itself encrypted, key file. ReadText needs both to
 * match. FileManager keeps its keys in memory between calls, so a test that alters the key file by
 * hand must call Startup again before it reads. The clearing and sound-reading tests pass
 * callbacks and step frames until these have run.
 */
#include "assets/contents/FileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/FolderFixture.h"
#include "engine/core/AtomicFile.h"
#include "foundation/data/BasicCrypto.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace FileStoreTests {

namespace fs = std::filesystem;
using Brevant::Core::Manager::CryptoKeyTable;
using Brevant::Core::Manager::FileManager;
using DataType = FileManager::DataType;

// Takes two digits a byte, so "f3eb" gives 0xf3 and 0xeb. With an odd count the last digit stands
// alone as one byte, and std::stoi throws when a pair does not start with a hex digit.
std::vector<std::uint8_t> fromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

class FileManagerTest : public FolderFixture {
protected:
    // Startup comes after the base set-up so that the keys in memory are those of this test's
    // folder and not ones an earlier test left in the static state.
    void SetUp() override {
        FolderFixture::SetUp();
        FileManager::Startup();
    }

    static fs::path persistent() { return FileManager::persistentDataPath(); }
    // The key file lies in the same folder that DataType::System files go to.
    static fs::path keyFile() {
        return persistent() / "PersisentData/System" / FileManager::SystemCryptoFileName;
    }
    // The key file's lines, decrypted under the default system key.
    static std::string keyFileText() {
        // The span only borrows these bytes, so the string has to live until Decrypt has returned.
        const std::string sealed = TestSupport::ReadFile(keyFile());
        const auto text = Solvane::Crypto::BasicCrypto::Decrypt(
            "Wx!m7&Qe,Rt#d4Uz",
            std::span(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size()));
        return {text.begin(), text.end()};
    }
    static void put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        TestSupport::WriteFile(path, std::string(bytes.begin(), bytes.end()));
    }
};

// Fixed bytes made by another implementation pin the file format itself. A test that only read
// back its own writes would still pass if both directions changed together.
TEST_F(FileManagerTest, FilesEncryptedElsewhereUnderKnownKeysReadBack) {
    // Written by Python's cryptography under the default system key and a per-file key.
    put(keyFile(),
        fromHex("f3ebfc8acf2e21d9959d5cb39367615ca986bd525169c83a5c164737d3322d74b4d94d5a1c898fc02c4b4fc5a5"
                "de70e6724b22450c2e5e9d92ff04c4fca0d8c1"));
    put(persistent() / "PersisentData/Sound/v0", fromHex("2138be6487787a76b395ebaed1a9f37c40beb030aa9b660c5eb"
                                                         "47e3fe240f2e32ee6a238f2698c26c72c316e6dd8b5c0"));
    // The file holds one line per entry: the path from the persistent folder with its leading
    // slash, a space, the key, a line feed.
    EXPECT_EQ(keyFileText(), "/PersisentData/Sound/v0 k3Y~(q)Z9.a!b#c$\n");

    // SetUp's Startup ran before the key file existed, so the keys must be loaded again here.
    FileManager::Startup();
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), "main/MainHome.acb,3f2a,1024\n");
    // The last argument alone decides whether the bytes are decrypted. With false the sealed bytes
    // come back as they lie on disk.
    EXPECT_NE(FileManager::ReadText(DataType::Sound, "v0", false), "main/MainHome.acb,3f2a,1024\n");
}

// Writes one file twice, which must replace its key line and not add a second. It then goes on to
// what survives a restart.
TEST_F(FileManagerTest, EachEncryptedWriteStoresAFreshKeyAndOnlyTheLastOne) {
    ASSERT_TRUE(FileManager::WriteText(DataType::User, "save/slot.bin", "first", true));
    const std::string firstKeys = keyFileText();
    ASSERT_TRUE(FileManager::WriteText(DataType::User, "save/slot.bin", "second", true));
    const std::string keys = keyFileText();

    const std::string prefix = "/PersisentData/User/save/slot.bin ";
    // The prefix has 34 characters, so the text must be 34 + KeyLength + 1 long, the 1 being the
    // line feed. A stale second line would make it longer. This is an assertion because the substr
    // calls below rely on the length.
    ASSERT_EQ(keys.size(), prefix.size() + CryptoKeyTable::KeyLength + 1) << "one line: " << keys;
    EXPECT_EQ(keys.substr(0, prefix.size()), prefix);
    EXPECT_NE(keys, firstKeys);
    const std::string key = keys.substr(prefix.size(), CryptoKeyTable::KeyLength);
    // npos means that no character of the key lies outside the permitted set.
    EXPECT_EQ(key.find_first_not_of(CryptoKeyTable::KeyCharacters), std::string::npos) << key;

    EXPECT_EQ(FileManager::ReadText(DataType::User, "save/slot.bin", true), "second");
    // "second" has 6 bytes. An exact size also shows that nothing of the earlier, replaced file
    // remains.
    EXPECT_EQ(fs::file_size(persistent() / "PersisentData/User/save/slot.bin"),
              Solvane::Crypto::BasicCrypto::EncryptedLength(6));
    // Up to here the key may have come from memory. After Startup it can only come from the key
    // file.
    FileManager::Startup();
    EXPECT_EQ(FileManager::ReadText(DataType::User, "save/slot.bin", true), "second") << "after a restart";

    // The name holds a space, so its line reads "/PersisentData/System/two words", a space and the
    // key. Splitting at the first space would file the key under ".../two". Splitting at the last
    // one works only as long as KeyCharacters contains no space.
    ASSERT_TRUE(FileManager::WriteText(DataType::System, "two words", "spaced", true));
    FileManager::Startup();
    EXPECT_EQ(FileManager::ReadText(DataType::System, "two words", true), "spaced")
        << "a key-file line is split at its last space";
}

// Breaks the match between file and key in several ways. ReadText must answer nullopt in each, not
// throw or return garbled text.
TEST_F(FileManagerTest, WithoutItsKeyAnEncryptedFileReadsAsNothing) {
    ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "v0", "list", true));
    fs::remove(keyFile());
    FileManager::Startup();
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), std::nullopt);

    ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "v0", "list", true));
    // Bytes that were never encrypted stand in the key file's place. Startup has to get through
    // them, and the keys it held before must not survive the reload.
    TestSupport::WriteFile(keyFile(), std::string(64, 'x'));
    TestSupport::LogCapture log;
    FileManager::Startup();
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), std::nullopt) << "a damaged key file";

    // Writing again after the damage gives both files usable keys, so the next failure is due to
    // the copied bytes alone.
    ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "v0", "list", true));
    ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "other", "list", true));
    fs::copy_file(persistent() / "PersisentData/Sound/other", persistent() / "PersisentData/Sound/v0",
                  fs::copy_options::overwrite_existing);
    // The file v0 now holds bytes sealed under the key of "other", while the key recorded for v0
    // is still its own.
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), std::nullopt) << "another file's key";

    FileManager::DeleteFile(DataType::Sound, "other");
    EXPECT_FALSE(FileManager::IsFileExists(DataType::Sound, "other"));
    // A plain file asked for as encrypted yields nothing, and the same file read as plain yields
    // its text.
    ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "other", "plain", false));
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "other", true), std::nullopt) << "its key went with it";
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "other", false), "plain");
}

// An encrypted write touches two files, the data and the key file. Each is made to fail in turn,
// and the old data must still fit the old key, both in memory and on disk.
TEST_F(FileManagerTest, AFailedEncryptedWriteKeepsTheOldFileAndKeyReadable) {
    ASSERT_TRUE(FileManager::WriteText(DataType::User, "slot", "old", true));
    const fs::path file = persistent() / "PersisentData/User/slot";
    // The obstacle is a folder with another folder inside. Being non-empty, it cannot be cleared
    // away by a plain remove or replaced by a rename.
    for (const fs::path& blocked : {file, keyFile()}) {
        // A folder where the write's temporary file must go makes that write fail.
        fs::create_directories(Engine::AtomicFile::TemporaryPath(blocked) / "in the way");
        EXPECT_THROW(FileManager::WriteText(DataType::User, "slot", "new", true), std::system_error)
            << blocked;
        // Takes the obstacle away so that the second round fails at the key file alone.
        fs::remove_all(Engine::AtomicFile::TemporaryPath(blocked));
        // This read uses the keys in memory, so a failed write must not have left its new key
        // there. The read after Startup checks the key file on disk.
        EXPECT_EQ(FileManager::ReadText(DataType::User, "slot", true), "old") << blocked;
        FileManager::Startup();
        EXPECT_EQ(FileManager::ReadText(DataType::User, "slot", true), "old")
            << blocked << ", after a restart";
        // This matters in the round that blocks the key file: the data file's own temporary must
        // not be left behind by the failure. In the other round the remove_all above has already
        // deleted it.
        EXPECT_FALSE(fs::exists(Engine::AtomicFile::TemporaryPath(file)));
    }
}

// One row per data type, each taken through plain write, encrypted write, read and delete,
// followed by a value that has no folder.
TEST_F(FileManagerTest, EachDataTypeHasItsFolderAndTheOthersNone) {
    const struct {
        DataType type;
        // Asset and Temporary names carry their own leading slash, while the other three are
        // relative to the type's folder.
        std::string name;
        // Built with "a.txt" and no slash, because operator/ of fs::path drops the left side when
        // the right side is absolute.
        fs::path path;
        // False where an encrypted write is refused with false and an encrypted read gives
        // nothing.
        bool encryptable;
    } folders[] = {
        {DataType::User, "a.txt", persistent() / "PersisentData/User/a.txt", true},
        {DataType::System, "a.txt", persistent() / "PersisentData/System/a.txt", true},
        {DataType::Sound, "music/a.acb", persistent() / "PersisentData/Sound/music/a.acb", true},
        {DataType::Asset, "/a.txt", persistent() / "a.txt", false},
        {DataType::Temporary, "/a.txt", fs::path(FileManager::temporaryCachePath()) / "a.txt", false},
    };
    for (const auto& f : folders) {
        EXPECT_TRUE(FileManager::WriteText(f.type, f.name, "plain", false)) << f.path;
        EXPECT_EQ(TestSupport::ReadFile(f.path), "plain");
        EXPECT_TRUE(FileManager::IsFileExists(f.type, f.name));
        // For Asset and Temporary the refused write leaves the plain file in place, and the
        // encrypted read after it must still give nothing although a file is there.
        EXPECT_EQ(FileManager::WriteText(f.type, f.name, "sealed", true), f.encryptable) << f.path;
        EXPECT_EQ(FileManager::ReadText(f.type, f.name, true).has_value(), f.encryptable) << f.path;
        FileManager::DeleteFile(f.type, f.name);
        EXPECT_FALSE(fs::exists(f.path));
        EXPECT_FALSE(FileManager::WriteText(f.type, "", "plain", false)) << "an empty name";
    }
    // A value with no folder behind it is answered quietly: false, nullopt, or no effect for the
    // delete.
    const auto none = static_cast<DataType>(9);
    EXPECT_FALSE(FileManager::WriteText(none, "a.txt", "plain", false));
    EXPECT_EQ(FileManager::ReadText(none, "a.txt", false), std::nullopt);
    EXPECT_FALSE(FileManager::IsFileExists(none, "a.txt"));
    EXPECT_NO_THROW(FileManager::DeleteFile(none, "a.txt"));
    // The path is returned with its trailing slash.
    EXPECT_EQ(FileManager::GetVizSoundDataPath(), (persistent() / "PersisentData/Sound/").string());
    // Both levels are created by the one call.
    FileManager::CreateDirectory(DataType::User, "nested/deeper");
    EXPECT_TRUE(fs::is_directory(persistent() / "PersisentData/User/nested/deeper"));
}

// Clearing is spread over frames, one file in each, and reports its end through a callback. The
// callbacks here capture a local by reference, so a clearing must have ended before the test
// returns.
TEST_F(FileManagerTest, ClearingAFolderTakesEverythingBelowItButTheFolder) {
    const fs::path user = persistent() / "PersisentData/User";
    for (const char* name : {"a", "b", "save/c", "save/deeper/d", "save/deeper/e"}) {
        TestSupport::WriteFile(user / name, "x");
    }
    fs::create_directories(user / "empty");
    // A file without write permission must go too.
    fs::permissions(user / "save/c", fs::perms::owner_read);
    int ended = 0;
    FileManager::DeleteAllFilesInDirectoryAsync(DataType::User, [&] { ++ended; });
    Frames(1);
    EXPECT_TRUE(fs::exists(user / "save/deeper/e")) << "one file a frame";
    // The limit of 20 frames is ample for five files and keeps a clearing that never ends from
    // hanging the test.
    for (int frame = 0; frame < 20 && ended == 0; ++frame) {
        Frames(1);
    }
    // A few more frames would expose a callback that runs twice.
    Frames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(fs::is_directory(user));
    EXPECT_TRUE(fs::is_empty(user));

    TestSupport::WriteFile(user / "kept", "x");
    TestSupport::WriteFile(user / "save/gone", "x");
    // The last argument narrows the clearing to a subfolder, which itself stays, as does
    // everything beside it.
    FileManager::DeleteAllFilesInDirectoryAsync(
        DataType::User, [&] { ++ended; }, "save");
    Frames(5);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(fs::exists(user / "kept"));
    EXPECT_TRUE(fs::is_directory(user / "save"));
    EXPECT_FALSE(fs::exists(user / "save/gone"));

    // With no folder to walk, the callback runs inside the call, before any frame. A caller must
    // therefore be ready for it before the call returns.
    FileManager::DeleteAllFilesInDirectoryAsync(
        DataType::User, [&] { ++ended; }, "missing");
    EXPECT_EQ(ended, 3) << "a folder that is not there is cleared at once";
}

// Sound follows a rule of its own: folders named music or voice go at whatever depth they lie, and
// they are removed themselves, where clearing User leaves its folder standing.
TEST_F(FileManagerTest, ClearingSoundDropsOnlyTheMusicAndVoiceFolders) {
    const fs::path sound = persistent() / "PersisentData/Sound";
    const std::vector<std::string> kept = {"v0", "Brevant.acf", "main/MainHome.acb", "other/keep.acb"};
    // The last two lie one level down, in folders whose other files are on the kept list, so the
    // folder's name decides and not its place.
    const std::vector<std::string> gone = {"music/puzzle00000001.acb", "voice/Member00000001.acb",
                                           "main/voice/deep.acb", "other/music/deeper/x.acb"};
    for (const auto& name : kept) {
        TestSupport::WriteFile(sound / name, "x");
    }
    for (const auto& name : gone) {
        TestSupport::WriteFile(sound / name, "x");
    }
    int ended = 0;
    // No folder is called "ignored". If the argument counted for Sound, the clearing would end at
    // once with nothing removed.
    FileManager::DeleteAllFilesInDirectoryAsync(
        DataType::Sound, [&] { ++ended; }, "ignored");
    for (int frame = 0; frame < 20 && ended == 0; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(ended, 1);
    for (const auto& name : kept) {
        EXPECT_TRUE(fs::exists(sound / name)) << name;
    }
    for (const char* folder : {"music", "voice", "main/voice", "other/music"}) {
        EXPECT_FALSE(fs::exists(sound / folder)) << folder;
    }
}

// Each read must end in exactly one of the two callbacks within five frames. An empty file counts
// as a failure, just as a missing file or an empty name does.
TEST_F(FileManagerTest, ReadingForTheSoundMiddlewareDeliversBytesOrFails) {
    std::string large(2'500'000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        // 31 is odd, so the pattern runs through all 256 byte values before it repeats: 0, 31, 62
        // and so on, with index 9 giving 279 - 256 = 23. Zero bytes and high bytes are thus both
        // covered.
        large[i] = static_cast<char>(i * 31);
    }
    TestSupport::WriteFile(persistent() / "Acb/large.acb", large);
    TestSupport::WriteFile(persistent() / "Acb/empty.acb", "");
    const struct {
        std::string name;
        bool delivered;
    } cases[] = {
        {"/Acb/large.acb", true}, {"/Acb/empty.acb", false}, {"/Acb/missing.acb", false}, {"", false}};
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        // An optional tells a callback that never came from one that came with no bytes.
        std::optional<std::string> bytes;
        int failed = 0;
        FileManager::ReadVizFile(
            c.name, [&](const FileManager::Bytes& read) { bytes.emplace(read.begin(), read.end()); },
            [&] { ++failed; });
        Frames(5);
        EXPECT_EQ(bytes.has_value(), c.delivered) << c.name;
        EXPECT_EQ(failed, c.delivered ? 0 : 1) << c.name;
        if (c.delivered) {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing 2.5 million bytes.
            EXPECT_TRUE(*bytes == large);
        }
    }
}

}  // namespace FileStoreTests
}  // namespace
}  // namespace AssetsTests
