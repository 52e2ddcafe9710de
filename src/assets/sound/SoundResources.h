#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/contents/AssetData.h"
#include "assets/sound/SoundHashList.h"
#include "network/download/HttpDownload.h"

namespace Brevant::Core::Manager {

// Keeps the device's sound banks current: fetches the server's bank list "v0" below the sound folder
// of the content network, compares each bank's hash with the one the device recorded when it last
// saved the bank, tells the bytes still to download, downloads banks in the queue (2 at a time) or one
// at once, saves them into the device's sound folder and rewrites the device's encrypted list after
// every save. Made with make_shared: the answers of transfers under way find it only while it lives.
// Main thread only.
class SoundResources : public std::enable_shared_from_this<SoundResources> {
public:
    using Bytes = Http::HttpDownload::Bytes;
    using Action = std::function<void()>;
    using AcbHashListData = Manager::AcbHashListData;

    enum class DownloadState : std::int32_t { Yet = 0, Downloading = 1, Complete = 2 };
    enum class WriteResult : std::int32_t { Success = 0, Failed = 1 };

    // One bank of the server list; its file is "Acb/" + name in the Sound folder.
    class AcbData : public AssetData {
    public:
        AcbData(std::string_view name, std::string serverHash, std::uint64_t size);
        bool IsExist() const override;
    };

    static constexpr std::int32_t ParallelDownloads = 2;

    // Fetches and reads the server list and the device's, then reports the bytes of the banks to
    // download. A failed request, and an empty or invalid list (the state going back to Yet), call
    // onError.
    void Prepare(std::function<void(std::uint64_t)> onSuccess, Action onError);
    // False, logged, for a bank the list does not know.
    bool IsNeedDownloadAcb(const std::string& acbName) const;
    // Queues every bank to download but the voices, cross voices and special skills, and runs the
    // queue. Nothing at all before Prepare has completed. A failed save discards the queue and calls
    // onFaild; a transfer given up discards it and calls onCancel.
    void DownloadAllAcb(Action onSuccess, std::function<void(float)> onProgress, Action onCancel,
                        Action onFaild);
    void EnqueueDL(const std::string& acbName, Action onCancel, Action onFaild);
    void StartDownload(Action onSuccess);
    // One bank at once: onSuccess once it is saved, onError when the transfer or the save fails.
    void Download(const std::string& acbName, Action onSuccess, std::function<void(float)> onProgress,
                  Action onError, Action onRetry);
    void StartUp() {}
    void Delete();

    DownloadState State() const { return acbHashDownloadState; }
    const AcbData* Find(std::string_view acbName) const;

private:
    void enqueue(const std::string& acbName, std::uint64_t size, std::function<void(float)> onProgress,
                 Action onCancel, Action onFaild);
    void onList(const Bytes& body, const std::function<void(std::uint64_t)>& onSuccess,
                const Action& onError);
    void takeLocalHashes();
    // Refuses a body of another length than a listed size above 0; the bank file is replaced through a
    // temporary file and the device's list rewritten whole.
    WriteResult save(const std::string& acbName, const Bytes& bytes);
    AcbData* find(std::string_view acbName) const;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // The server list in its order, and where each name is in it.
    std::vector<std::pair<std::string, std::unique_ptr<AcbData>>> acbList;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> acbIndex;
    DownloadState acbHashDownloadState = DownloadState::Yet;
};

}  // namespace Brevant::Core::Manager
