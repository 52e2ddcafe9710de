/*
 * Maps a data type and a file name to a path and reads, writes or deletes the file there.
 * Encrypted files go through a table of keys, looked up by a path relative to the persistent data
 * folder. Startup has to fill that table before the first encrypted access: without it earlier
 * files cannot be read, and an encrypted write would replace the key file with one lacking their
 * keys. Deleting folders and reading large files run as routines spread over frames, which report
 * through callbacks.
 */
#include "assets/contents/FileManager.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Settings.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/data/CryptographicError.h"
#include "foundation/data/FileManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace Brevant::Core::Manager {
namespace {

namespace fs = std::filesystem;
using Brevant::Extensions::ActionExtension;
using Solvane::Crypto::BasicCrypto;
using Storage = Solvane::FileManager::FileManager;

constexpr std::size_t kVizReadUnit = 1'048'576;

// A view of the same memory, not a copy: the bytes must outlive it.
std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string systemCryptoKey() {
    return Engine::Settings::Get(FileManager::SystemCryptoKeySetting);
}

// None when the bytes do not decrypt under the key: a wrong key shows as bad padding.
std::optional<FileManager::Bytes> decrypted(std::string_view key, std::span<const std::uint8_t> bytes) {
    try {
        return BasicCrypto::Decrypt(key, bytes);
    } catch (const Solvane::Crypto::CryptographicError&) {
        return std::nullopt;
    }
}

// An error is ignored, as the removal that follows is tried in either case.
void makeWritable(const fs::path& path) {
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

}  // namespace

void FileManager::Startup() {
    FileManager& self = Instance();
    self.cryptoKeyDictionary = {};
    std::optional<Bytes> sealed = Storage::ReadBinary(keyFilePath().string());
    // Before the first encrypted write there is no key file, so this is not logged as an error.
    if (!sealed) {
        return;
    }
    std::optional<Bytes> text = decrypted(systemCryptoKey(), *sealed);
    if (!text) {
        Debug::LogError("[FileManager] 鍵ファイルを復号できません : " + keyFilePath().string());
        return;
    }
    self.cryptoKeyDictionary = CryptoKeyTable::FromText(asText(*text));
}

bool FileManager::WriteBinary(DataType type, const std::string& fileName, std::span<const std::uint8_t> bytes,
                              bool encrypt) {
    std::optional<std::string> folder = folderOf(type);
    if (fileName.empty() || !folder) {
        return false;
    }
    const fs::path path = *folder + fileName;
    if (encrypt) {
        // Checked before anything is written, so a type without keys leaves no file behind.
        std::optional<std::string> localPath = localPathOf(type, fileName);
        if (!localPath) {
            return false;
        }
        Instance().writeEncrypted(path, *localPath, bytes);
    } else {
        Storage::WriteBinary(path.string(), bytes);
    }
    return fs::is_regular_file(path);
}

bool FileManager::WriteText(DataType type, const std::string& fileName, std::string_view text, bool encrypt) {
    return WriteBinary(type, fileName, asBytes(text), encrypt);
}

// The flag must match the one the file was written with: a plain read of an encrypted file returns
// its encrypted bytes as they are.
std::optional<FileManager::Bytes> FileManager::ReadBinary(DataType type, const std::string& fileName,
                                                          bool encrypt) {
    std::optional<std::string> folder = folderOf(type);
    if (fileName.empty() || !folder) {
        return std::nullopt;
    }
    std::optional<Bytes> bytes = Storage::ReadBinary(*folder + fileName);
    if (!bytes || !encrypt) {
        return bytes;
    }
    std::optional<std::string> localPath = localPathOf(type, fileName);
    std::optional<std::string> key =
        localPath ? Instance().cryptoKeyDictionary.Find(*localPath) : std::nullopt;
    return key ? decrypted(*key, *bytes) : std::nullopt;
}

std::optional<std::string> FileManager::ReadText(DataType type, const std::string& fileName, bool encrypt) {
    std::optional<Bytes> bytes = ReadBinary(type, fileName, encrypt);
    return bytes ? std::optional<std::string>(asText(*bytes)) : std::nullopt;
}

bool FileManager::IsFileExists(DataType type, const std::string& fileName) {
    std::optional<std::string> folder = folderOf(type);
    return !fileName.empty() && folder && fs::is_regular_file(*folder + fileName);
}

void FileManager::DeleteFile(DataType type, const std::string& fileName) {
    if (!IsFileExists(type, fileName)) {
        return;
    }
    // The existence check above has shown that the type has a folder. The key goes after the file,
    // so a removal that throws leaves a file that can still be decrypted.
    fs::remove(*folderOf(type) + fileName);
    if (std::optional<std::string> localPath = localPathOf(type, fileName)) {
        Instance().cryptoKeyDictionary.Remove(*localPath);
    }
}

void FileManager::CreateDirectory(DataType type, const std::string& subFolder) {
    if (std::optional<std::string> folder = folderOf(type)) {
        fs::create_directories(subFolder.empty() ? *folder : *folder + "/" + subFolder);
    }
}

std::string FileManager::GetVizSoundDataPath() {
    std::string folder = *folderOf(DataType::Sound);
    fs::create_directories(folder);
    return folder;
}

void FileManager::DeleteAllFilesInDirectoryAsync(DataType type, Action OnEnd, const std::string& subFolder) {
    std::optional<std::string> folder = folderOf(type);
    // Sound turns off before the sub-folder is looked at. If its folder is missing, the routine
    // finds nothing to delete and goes straight to OnEnd.
    if (folder && type == DataType::Sound) {
        Solvane::Common::SolvaneCoroutine::Process(deleteSoundFolders(*folder, std::move(OnEnd)), nullptr);
        return;
    }
    const fs::path target =
        !folder ? fs::path() : fs::path(subFolder.empty() ? *folder : *folder + "/" + subFolder);
    std::error_code error;
    // Here OnEnd runs before this call returns, so the caller must be ready for it by then.
    if (target.empty() || !fs::is_directory(target, error)) {
        ActionExtension::SafeCall(OnEnd);
        return;
    }
    Solvane::Common::SolvaneCoroutine::Process(deleteAll(target, std::move(OnEnd)), nullptr);
}

void FileManager::ReadVizFile(const std::string& fileName, std::function<void(const Bytes&)> onSuccess,
                              Action onFailed) {
    const fs::path path = *folderOf(DataType::Asset) + fileName;
    std::error_code error;
    // As with the deletion, this failure is reported inside the call, while later ones come from
    // the routine.
    if (fileName.empty() || !fs::is_regular_file(path, error)) {
        ActionExtension::SafeCall(onFailed);
        return;
    }
    Solvane::Common::SolvaneCoroutine::Process(readInUnits(path, std::move(onSuccess), std::move(onFailed)),
                                               nullptr);
}

const std::string& FileManager::persistentDataPath() {
    return Solvane::Common::ApplicationVariables::persistentDataPath();
}

const std::string& FileManager::temporaryCachePath() {
    return Solvane::Common::ApplicationVariables::temporaryCachePath();
}

// The User, System and Sound texts end in a slash. For Asset and Temporary the platform's path is
// returned as it is, and since file names are appended without a separator, the slash has to come
// from the path or the name.
std::optional<std::string> FileManager::folderOf(DataType type) {
    const char* own = nullptr;
    switch (type) {
        case DataType::User:
            own = UserDataPath;
            break;
        case DataType::System:
            own = SystemDataPath;
            break;
        case DataType::Sound:
            own = SoundDataPath;
            break;
        case DataType::Asset:
            return persistentDataPath();
        case DataType::Temporary:
            return temporaryCachePath();
        default:
            return std::nullopt;
    }
    return persistentDataPath() + own;
}

// This text is what the key file stores, so it leaves out the device's own folder: keys still
// match if that folder moves. Changing one of the folder constants would cut existing files off
// from their keys.
std::optional<std::string> FileManager::localPathOf(DataType type, const std::string& fileName) {
    switch (type) {
        case DataType::User:
            return UserDataPath + fileName;
        case DataType::System:
            return SystemDataPath + fileName;
        case DataType::Sound:
            return SoundDataPath + fileName;
        default:
            return std::nullopt;
    }
}

// The key file is not in its own table; it is encrypted under the system key alone.
fs::path FileManager::keyFilePath() {
    return *folderOf(DataType::System) + SystemCryptoFileName;
}

void FileManager::writeEncrypted(const fs::path& path, const std::string& localPath,
                                 std::span<const std::uint8_t> bytes) {
    std::string key = CryptoKeyTable::NewKey();
    // Staging comes first: if encrypting or writing fails here, the table and the key file are
    // still untouched.
    Engine::AtomicFile::Stage(path, asText(BasicCrypto::Encrypt(key, bytes)));
    // Kept as a copy, so that a failure further on can put the old key back.
    const std::optional<std::string> previous = cryptoKeyDictionary.Find(localPath);
    cryptoKeyDictionary.Set(localPath, std::move(key));
    // Tells the handler below whether the key file on disk may already hold the new key and has to
    // be written back.
    bool keyFileWritten = false;
    try {
        writeKeyFile();
        keyFileWritten = true;
        Engine::AtomicFile::Commit(path);
    } catch (...) {
        // The old file is still in place: so must be its key.
        Engine::AtomicFile::Discard(path);
        if (previous) {
            cryptoKeyDictionary.Set(localPath, *previous);
        } else {
            cryptoKeyDictionary.Remove(localPath);
        }
        if (keyFileWritten) {
            try {
                writeKeyFile();
            } catch (const std::exception& e) {
                // Only logged, so that the caller gets the first failure and not this one.
                Debug::LogException(e);
            }
        }
        throw;
    }
}

// Replaced whole but not flushed: the data file is, and a key file that a power loss cuts short reads as
// no key file, whose files their owners make again, as after any loss of the keys.
void FileManager::writeKeyFile() const {
    // The whole table is written each time, which is also when keys dropped by DeleteFile leave
    // the disk.
    const Bytes sealed = BasicCrypto::Encrypt(systemCryptoKey(), cryptoKeyDictionary.ToText());
    Engine::AtomicFile::WriteUnflushed(keyFilePath(), asText(sealed));
}

Engine::Routine FileManager::deleteSoundFolders(fs::path folder, Action OnEnd) {
    // The folders are collected before any is removed, because deleting beneath a running
    // directory iterator would disturb it.
    std::vector<fs::path> folders;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
         it.increment(error)) {
        // Links to folders are left out, so nothing is deleted through them.
        if (it->is_directory(error) && !it->is_symlink(error)) {
            folders.push_back(it->path());
        }
    }
    // Sorting puts a parent before what it holds. For "music/voice" the first removal takes both,
    // and the later one for "voice" finds nothing and does no harm.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& found : folders) {
        const std::string name = found.filename().string();
        if (name == "music" || name == "voice") {
            fs::remove_all(found, error);
            co_yield nullptr;
        }
    }
    ActionExtension::SafeCall(OnEnd);
}

Engine::Routine FileManager::deleteContents(fs::path folder) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    std::error_code error;
    // A link to a folder is listed with the files, so the link itself is removed and the folder it
    // points to is not emptied.
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::end(it); it.increment(error)) {
        (it->is_directory(error) && !it->is_symlink(error) ? folders : files).push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : files) {
        makeWritable(file);
        fs::remove(file, error);
        co_yield nullptr;
    }
    for (const fs::path& inner : folders) {
        // The inner folder is emptied first, since remove takes only an empty one. If a file in it
        // could not be deleted, the folder stays and the routine goes on with the next.
        co_yield deleteContents(inner);
        fs::remove(inner, error);
    }
}

// Wraps the recursive routine so that OnEnd is called once for the whole tree and not for each
// inner folder.
Engine::Routine FileManager::deleteAll(fs::path folder, Action OnEnd) {
    co_yield deleteContents(std::move(folder));
    ActionExtension::SafeCall(OnEnd);
}

Engine::Routine FileManager::readInUnits(fs::path path, std::function<void(const Bytes&)> onSuccess,
                                         Action onFailed) {
    std::ifstream file(path, std::ios::binary);
    Bytes bytes;
    while (file) {
        const std::size_t before = bytes.size();
        // The buffer grows by a full unit and is cut back to what was read. A file of 2.5 MiB
        // takes three rounds, the last one stopping at the end of the file; one of exactly 1 MiB
        // needs a second, empty round to meet it.
        bytes.resize(before + kVizReadUnit);
        file.read(reinterpret_cast<char*>(bytes.data() + before), static_cast<std::streamsize>(kVizReadUnit));
        bytes.resize(before + static_cast<std::size_t>(file.gcount()));
        co_yield nullptr;
    }
    // A normal end sets the stream's fail flag too, so the end-of-file flag decides. A file that
    // could not be opened skips the loop without that flag and fails here.
    if (file.bad() || !file.eof()) {
        ActionExtension::SafeCall(onFailed);
        co_return;
    }
    // An empty file does reach its end, so it passes the check above and needs this one.
    if (bytes.empty()) {
        Debug::LogError("[FileManager] Couldn't load file : " + path.string());
        ActionExtension::SafeCall(onFailed);
        co_return;
    }
    ActionExtension::SafeCall(onSuccess, bytes);
}

}  // namespace Brevant::Core::Manager
