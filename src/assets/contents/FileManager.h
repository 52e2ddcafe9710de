#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/contents/CryptoKeyTable.h"
#include "engine/routine/Routine.h"
#include "foundation/locator/BaseSingleton.h"

namespace Brevant::Core::Manager {

// The game's files on the device, in a few fixed folders chosen by a data type, plain or encrypted
// under a random key of their own. The per-file keys are kept in one key file in the System folder,
// encrypted under the system key, a setting of the build. Only the User, System and Sound folders keep
// keys, so only their files can be encrypted; an encrypted read or write elsewhere gives nothing.
//
// An encrypted write keeps the old file and key readable until the new ones are both in place: the
// data goes to a temporary file, then the key file is written, then the data file is moved in. A file
// that does not decrypt under its key (a key file lost, damaged or written under another system key)
// reads as nothing, and its owner makes it again. Failures of the file system are thrown
// (std::system_error) to the caller. Main thread only.
class FileManager : public BaseSingleton<FileManager> {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Action = std::function<void()>;

    enum class DataType : std::int32_t { User = 0, System = 1, Asset = 2, Sound = 3, Temporary = 4 };

    // Spelled as the device's folders are.
    static constexpr const char* UserDataPath = "/PersisentData/User/";
    static constexpr const char* SystemDataPath = "/PersisentData/System/";
    static constexpr const char* SoundDataPath = "/PersisentData/Sound/";
    static constexpr const char* SystemCryptoFileName = "1f0474904a406b706506103487";
    // The setting that holds SystemCryptoKey: 16 printable ASCII characters, the same for every install.
    static constexpr const char* SystemCryptoKeySetting = "files.system_crypto_key";

    // Reads the key file again into an emptied table; a key file that cannot be read or decrypted
    // leaves it empty.
    static void Startup();

    // Whether the file exists after writing; false for an empty name or a type without a folder. The
    // parent folder is made when missing. Encrypted, the file gets a fresh key.
    static bool WriteBinary(DataType type, const std::string& fileName, std::span<const std::uint8_t> bytes,
                            bool encrypt);
    static bool WriteText(DataType type, const std::string& fileName, std::string_view text, bool encrypt);
    // None for an empty name, a type without a folder, a missing file, or (encrypted) a file without a
    // key or one that does not decrypt under it.
    static std::optional<Bytes> ReadBinary(DataType type, const std::string& fileName, bool encrypt);
    static std::optional<std::string> ReadText(DataType type, const std::string& fileName, bool encrypt);
    static bool IsFileExists(DataType type, const std::string& fileName);
    // Drops the file's key from the table too; the key file keeps it until the next encrypted write.
    static void DeleteFile(DataType type, const std::string& fileName);
    // The type's folder, or the sub-folder inside it.
    static void CreateDirectory(DataType type, const std::string& subFolder = "");
    // The Sound folder, made when missing; the sound banks lie there.
    static std::string GetVizSoundDataPath();

    // Empties a folder over several frames, one deleted file a frame, then calls OnEnd; the folder
    // itself stays. A folder that does not exist calls OnEnd at once. For Sound the sub-folder is
    // ignored: only the folders named "music" or "voice" below it, at any depth, go, one a frame.
    static void DeleteAllFilesInDirectoryAsync(DataType type, Action OnEnd,
                                               const std::string& subFolder = "");

    // Reads a file of the Asset folder over frames, 1 MiB a frame; onFailed for an empty name, a
    // missing or unreadable file, or one without bytes.
    static void ReadVizFile(const std::string& fileName, std::function<void(const Bytes&)> onSuccess,
                            Action onFailed);

    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();

private:
    friend class Solvane::Common::SolvaneSingleton<FileManager>;
    FileManager() = default;

    // The User, System and Sound folders are made by the first write into them.
    static std::optional<std::string> folderOf(DataType type);
    // The folder text without the persistent data folder, then the name; User, System and Sound only.
    static std::optional<std::string> localPathOf(DataType type, const std::string& fileName);
    static std::filesystem::path keyFilePath();
    void writeEncrypted(const std::filesystem::path& path, const std::string& localPath,
                        std::span<const std::uint8_t> bytes);
    void writeKeyFile() const;

    static Engine::Routine deleteSoundFolders(std::filesystem::path folder, Action OnEnd);
    static Engine::Routine deleteContents(std::filesystem::path folder);
    static Engine::Routine deleteAll(std::filesystem::path folder, Action OnEnd);
    static Engine::Routine readInUnits(std::filesystem::path path,
                                       std::function<void(const Bytes&)> onSuccess, Action onFailed);

    CryptoKeyTable cryptoKeyDictionary;
};

}  // namespace Brevant::Core::Manager
