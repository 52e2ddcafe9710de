#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/locator/BaseSingleton.h"
#include "network/download/HttpDownload.h"
#include "network/url/ResourceType.h"

namespace Brevant::Core::Manager {

// Keeps the device copy of the downloadable content in step with the list "v0" that the content
// network publishes for the current resource version. It compares that list with the local list
// "list.bytes" to learn what is missing or out of date, reports the bytes the start-up set lacks,
// downloads that set three at a time through the download queue, each package streamed to its file
// and bounded by its listed size, lets the loaders fetch any other package when first asked for, and
// deletes the files of packages the list no longer names.
//
// A list name becomes a path below the cache folder only when it is safe (AssetName::IsSafe): a server
// list with another name is refused, a local record with one is skipped, so nothing outside the folder
// is ever written or deleted. Main thread only; results come through callbacks, each of which may be
// left unset.
class ResourceDownloadManager : public BaseSingleton<ResourceDownloadManager> {
public:
    using Bytes = Http::HttpDownload::Bytes;
    using ResourceType = Config::ResourceType;
    using Action = std::function<void()>;

    enum class WriteResult : std::int32_t { Success = 0, Failed = 1 };

    // One package of the server list. Its name and server hash point into the list's text, which the
    // manager keeps while the list is current, so that reading a list of many thousands of lines copies
    // none of them; its local hash points into that text too once the package is stored, or into the
    // local list read with it, or is empty.
    class AssetData {
    public:
        AssetData(std::string_view assetName, std::string_view serverHash, std::uint64_t size,
                  bool isDelayedDownload)
            : Name(assetName), ServerHash(serverHash), FileSize(size), IsDelayedDownload(isDelayedDownload) {}

        std::string_view Name;
        std::string_view ServerHash;
        // Empty when the device has no copy.
        std::string_view LocalHash;
        std::uint64_t FileSize;
        // Not part of the start-up set: not counted, not downloaded by DownloadAll, fetched by its loader.
        bool IsDelayedDownload;

        // The package's device file: the asset name below the cache folder.
        std::string LocalFilePath() const;
        bool IsDiff() const { return LocalHash != ServerHash; }
        bool IsExist() const;
        // The copy on the device is missing or not the listed one.
        bool IsDownload() const { return IsDiff() || !IsExist(); }
    };

    // A package whose asset name contains one of these (case-sensitive) belongs to the start-up set.
    static constexpr std::array<std::string_view, 14> AlwaysNeedAssetNameList = {
        "costumeimage",       "costumelistimage", "sprawlpict",        "item",        "puzzlecharafaces",
        "puzzlecharaoutline", "achievement",      "puzzleboostbutton", "stageselect", "tutorialimage",
        "localize",           "resultbg",         "eventbg",           "homebgimage"};

    // The application's temporary cache folder, which holds the downloaded content.
    static std::string LocalAssetPath();
    static std::string LocalDataPath();
    // LocalDataPath + "/list.bytes".
    static std::string LocalCRCPath();

    // Fetches and reads the server list, reads the local list, starts deleting disused packages, and
    // reports the bytes of the start-up packages that are missing or out of date. A new Prepare stops
    // the reading and the deletion of the one before, and an answer to an earlier Prepare is dropped:
    // the list is always the last one asked for. A transport failure, or a list with a bad line (too few fields,
    // a size that is no unsigned decimal, an unsafe name), ends in onError; an empty list in the dialog
    // "Network_0009", whose OK calls onError. Of two lines with one name the last wins.
    void Prepare(std::function<void(std::uint64_t)> onSuccess, Action onError);
    // Some start-up package needs downloading; false before the list is ready.
    bool CheckDownloadAllIsNeeded() const;
    // Queues every start-up package that needs downloading and runs the queue with 3 workers. A failed
    // store discards the queue and calls onFailed; transfers under way still store, and may call it
    // again. A transfer given up calls onCancel and discards the queue. Nothing before the list is ready.
    void DownloadAll(Action onComplete, std::function<void(float)> onUpdateProgless, Action onCancel,
                     Action onFailed);
    // One file at once, outside the queue. An asset package that the server list holds is stored before
    // onSuccess; a failed store calls onError instead of onSuccess.
    void Download(ResourceType type, std::string assetName,
                  std::function<void(const std::string&, const Bytes&)> onSuccess,
                  std::function<void(float)> onProgress, Action onError, Action onRetry);
    // The server list holds the name and its package needs downloading.
    bool IsDownload(const std::string& assetName) const;
    // The package's device file is there; the list is not consulted.
    static bool IsAssetFileExists(const std::string& assetName);
    bool ExistsOnServer(const std::string& assetName) const;
    // The package of the directory and plain name, under its scrambled name.
    bool ExistsOnServer(std::string_view directory, std::string_view plainName) const;
    // The dialog "FileWriteException_000"; its OK logs out and returns to the title.
    void OnWriteFailed();
    // Deletes "list.bytes".
    static void CleanVersion();
    // Deletes the files of the cache folder over several frames, keeping sound banks and the shader
    // cache, then OnEnd.
    void DeleteLocalAssetPath(Action OnEnd);
    // Deletes every listed package's file and writes "list.bytes" with every hash empty. Throws
    // std::filesystem::filesystem_error or std::system_error when the file system refuses.
    void DeleteAllAsset();

    bool IsReady() const { return isReady; }
    void SetIsReady(bool ready) { isReady = ready; }

private:
    friend class Solvane::Common::SolvaneSingleton<ResourceDownloadManager>;
    ResourceDownloadManager();

    static bool isDelayDLAsset(std::string_view assetName);
    Engine::Routine parseCSV(Action onSuccess, Action onError);
    // Reads one line into assetList; false for a line that makes the list invalid.
    bool addLine(std::string_view line);
    void onDownloadCRC(const std::function<void(std::uint64_t)>& onSuccess);
    static Engine::Routine deleteDisusedAssets(std::vector<std::string> disusedFiles);
    void addDownloadQueue(const AssetData& entry, const Action& onCancel,
                          const Action& onFailed, const std::function<void(float)>& onUpdateProgless);
    WriteResult saveAsset(const std::string& assetName, const Bytes& bytes);
    WriteResult saveDownloadedAsset(const std::string& assetName);
    // The body has the listed size (when the list gives one) and, for a package, its checksum holds.
    static bool isWhole(const std::string& assetName, const AssetData& entry, std::uint64_t size,
                        const std::function<bool()>& packageIntact);
    WriteResult store(AssetData& entry, const std::function<void()>& putFile);
    static std::string deviceFile(std::string_view assetName);
    void writeLocalList() const;
    static void MkDir(const std::string& folder);
    static std::string getDirectoryPath(std::string_view assetName);
    static std::string getLocalFileName(std::string_view assetName);
    static Engine::Routine deleteLocalAsset(Action OnEnd);

    AssetData* find(std::string_view assetName);
    const AssetData* find(std::string_view assetName) const;
    void clearList();

    // The texts the entries point into: the server list's body and the local list's bytes.
    Bytes listText;
    std::string localListBytes;
    // The server list in its order, and where each name is in it.
    std::vector<AssetData> assetList;
    std::unordered_map<std::string_view, std::size_t> assetIndex;
    bool isReady = false;
    // Counts the Prepares, so that an answer can tell whether it is the last one's.
    std::uint64_t prepareCount = 0;
    Engine::RoutineHandle listReading;
    Engine::RoutineHandle disusedDeletion;
};

}  // namespace Brevant::Core::Manager
