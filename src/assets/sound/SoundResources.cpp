/*
 * Turns the server's bank list into entries in acbList, with acbIndex giving each name's position,
 * and lets these entries decide what is fetched. Prepare's answer reaches onList, which fills the
 * entries, adds the device's hashes and reports the missing bytes. Queued banks and single
 * downloads take separate ways through the network but both end in save, which accepts only listed
 * banks, so Prepare has to complete first. Callbacks hold the object weakly, as an answer may come
 * after it is gone.
 */
#include "assets/sound/SoundResources.h"

#include <exception>

#include "assets/contents/DownloadManager.h"
#include "assets/contents/FileManager.h"
#include "assets/contents/IResourceDownloadHost.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/sound/SoundBankName.h"
#include "engine/core/AtomicFile.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;

constexpr std::string_view kNotPrepared = "サウンドダウンロードの準備が完了していません";

std::string soundUrl(std::string_view name) {
    return IResourceDownloadHost::Bound()->GetResourceUrl(Config::ResourceType::Sound) + std::string(name);
}

std::string acbPath(std::string_view name) {
    return "Acb/" + std::string(name);
}

// Matches lower-case text anywhere in the name: "cross_voice_01" is held back by its "voice" part,
// while "Voice_01" would not be.
bool isFetchedLater(std::string_view name) {
    return name.find("voice") != std::string_view::npos || name.find("spskill") != std::string_view::npos;
}

}  // namespace

SoundResources::AcbData::AcbData(std::string_view name, std::string serverHash, std::uint64_t size)
    : AssetData(acbPath(name), std::move(serverHash), size) {}

bool SoundResources::AcbData::IsExist() const {
    return FileManager::IsFileExists(FileManager::DataType::Sound, LocalFilePath);
}

void SoundResources::Prepare(std::function<void(std::uint64_t)> onSuccess, Action onError) {
    ResourceDownloadManager::Instance().SetIsReady(false);
    acbHashDownloadState = DownloadState::Downloading;
    std::weak_ptr<SoundResources> weak = weak_from_this();
    // When the object is gone before the list arrives, neither callback runs; a failed request
    // still reaches onError, which is handed over directly.
    IResourceDownloadHost::Bound()->RequestDownloadByCdn(
        soundUrl(Define::SoundDefine::AcbHashListName),
        [weak, onSuccess, onError](const Bytes& body) {
            if (std::shared_ptr<SoundResources> self = weak.lock()) {
                self->onList(body, onSuccess, onError);
            }
        },
        nullptr, onError, nullptr);
}

void SoundResources::onList(const Bytes& body, const std::function<void(std::uint64_t)>& onSuccess,
                            const Action& onError) {
    const SoundHashList::Parsed parsed = SoundHashList::Parse(IResourceDownloadHost::AsText(body));
    // The new list is checked before the old entries are cleared, so a refused one leaves them in
    // place; the state falls back all the same, which makes DownloadAllAcb refuse to run.
    if (!parsed.valid || parsed.entries.empty()) {
        Debug::LogWarning(body.empty() ? std::string("サーバーHashの内容が空です")
                                       : std::to_string(parsed.invalidLine) + "行目の内容が不正です");
        acbHashDownloadState = DownloadState::Yet;
        ActionExtension::SafeCall(onError);
        return;
    }
    acbList.clear();
    acbIndex.clear();
    for (const AcbHashListData& line : parsed.entries) {
        auto entry = std::make_unique<AcbData>(line.Name, line.Hash, line.FileSize);
        // The size before the append is the position the new entry will get. For the lines A, B, A
        // the index holds A at 0 and B at 1; the third line adds nothing and its entry replaces
        // the one at 0, so a name keeps its first position and its last data.
        auto [slot, added] = acbIndex.try_emplace(line.Name, acbList.size());
        if (added) {
            acbList.emplace_back(line.Name, std::move(entry));
        } else {
            acbList[slot->second].second = std::move(entry);
        }
    }
    takeLocalHashes();
    // Set before onSuccess runs, so that the callback can call DownloadAllAcb straight away.
    acbHashDownloadState = DownloadState::Complete;
    std::uint64_t required = 0;
    for (const auto& [name, entry] : acbList) {
        // Summed only after the local hashes are in. With banks of 100 and 250 bytes of which only
        // the second needs a download, required is 250.
        required += entry->IsDownload() ? entry->FileSize : 0;
    }
    ActionExtension::SafeCall(onSuccess, required);
}

// A missing, undecryptable or invalid device list leaves every local hash empty.
void SoundResources::takeLocalHashes() {
    const std::optional<std::string> text = FileManager::ReadText(
        FileManager::DataType::Sound, std::string(Define::SoundDefine::AcbHashListName), true);
    if (!text) {
        return;
    }
    for (const AcbHashListData& line : SoundHashList::Parse(*text).entries) {
        // Device lines for banks the server does not list are skipped, and so drop out of the
        // device's list at the next save.
        if (AcbData* entry = find(line.Name)) {
            entry->SetLocalHash(line.Hash);
        }
    }
}

bool SoundResources::IsNeedDownloadAcb(const std::string& acbName) const {
    const AcbData* entry = find(acbName);
    if (!entry) {
        Debug::LogError(acbName + " is not contained ACBList");
        return false;
    }
    return entry->IsDownload();
}

void SoundResources::DownloadAllAcb(Action onSuccess, std::function<void(float)> onProgress, Action onCancel,
                                    Action onFaild) {
    if (acbHashDownloadState != DownloadState::Complete) {
        Debug::LogWarning(kNotPrepared);
        return;
    }
    for (const auto& [name, entry] : acbList) {
        if (!isFetchedLater(name) && entry->IsDownload()) {
            enqueue(name, entry->FileSize, onProgress, onCancel, onFaild);
        }
    }
    StartDownload(std::move(onSuccess));
}

void SoundResources::EnqueueDL(const std::string& acbName, Action onCancel, Action onFaild) {
    if (!SoundBankName::IsValid(acbName)) {
        Debug::LogError("Not a sound bank name: " + acbName);
        ActionExtension::SafeCall(onFaild);
        return;
    }
    const AcbData* entry = find(acbName);
    enqueue(acbName, entry ? entry->FileSize : 0, nullptr, std::move(onCancel), std::move(onFaild));
}

void SoundResources::StartDownload(Action onSuccess) {
    DownloadManager::Instance().StartDownload(ParallelDownloads, std::move(onSuccess));
}

void SoundResources::enqueue(const std::string& acbName, std::uint64_t size,
                             std::function<void(float)> onProgress, Action onCancel, Action onFaild) {
    std::weak_ptr<SoundResources> weak = weak_from_this();
    DownloadManager::Instance().Enqueue(
        soundUrl(acbName), size,
        [weak, acbName, onFaild](const std::string&, const Bytes& bytes) {
            std::shared_ptr<SoundResources> self = weak.lock();
            if (!self || self->save(acbName, bytes) == WriteResult::Failed) {
                // Discarding first keeps whatever onFaild queues from being thrown away with the
                // old queue. A vanished object is treated like a failed save.
                DownloadManager::Instance().Discard();
                ActionExtension::SafeCall(onFaild);
            }
        },
        [onProgress](std::uint64_t total, std::uint64_t done) {
            // A total of 0 reports nothing, as there is no ratio to give. 100 of 400 gives 0.25;
            // without the casts the integer division would give 0.
            if (total != 0) {
                ActionExtension::SafeCall(onProgress, static_cast<float>(done) / static_cast<float>(total));
            }
        },
        [onCancel] {
            DownloadManager::Instance().Discard();
            ActionExtension::SafeCall(onCancel);
        });
}

void SoundResources::Download(const std::string& acbName, Action onSuccess,
                              std::function<void(float)> onProgress, Action onError, Action onRetry) {
    if (!SoundBankName::IsValid(acbName)) {
        Debug::LogError("Not a sound bank name: " + acbName);
        ActionExtension::SafeCall(onError);
        return;
    }
    std::weak_ptr<SoundResources> weak = weak_from_this();
    IResourceDownloadHost::Bound()->RequestDownloadByCdn(
        soundUrl(acbName),
        [weak, acbName, onSuccess, onError](const Bytes& bytes) {
            std::shared_ptr<SoundResources> self = weak.lock();
            if (!self || self->save(acbName, bytes) == WriteResult::Failed) {
                ActionExtension::SafeCall(onError);
                return;
            }
            ActionExtension::SafeCall(onSuccess);
        },
        std::move(onProgress), onError, std::move(onRetry));
}

SoundResources::WriteResult SoundResources::save(const std::string& acbName, const Bytes& bytes) {
    AcbData* entry = find(acbName);
    if (!entry) {
        Debug::LogError(acbName + " is not contained ACBList");
        return WriteResult::Failed;
    }
    // A listed size of 0 turns the check off. For a bank listed with 1000 bytes, a body of 990
    // fails before its file or its entry is touched.
    if (entry->FileSize > 0 && bytes.size() != entry->FileSize) {
        Debug::LogErrorFormat("{0}: {1} bytes came where the list has {2}", acbName, bytes.size(),
                              entry->FileSize);
        return WriteResult::Failed;
    }
    std::string list;
    try {
        Engine::AtomicFile::Write(FileManager::GetVizSoundDataPath() + entry->LocalFilePath, IResourceDownloadHost::AsText(bytes));
        // Comes after the write, so that a write that throws leaves the entry as it was, and
        // before the loop, so that the rewritten list carries this bank's new hash.
        entry->Sync();
        for (const auto& [name, listed] : acbList) {
            SoundHashList::AppendLine(list, name, listed->LocalHash());
        }
        if (SoundHashList::WriteDeviceList(list)) {
            return WriteResult::Success;
        }
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    return WriteResult::Failed;
}

// The index holds positions in the list, so both are emptied together. A transfer that ends
// afterwards finds no entry, and its save fails.
void SoundResources::Delete() {
    acbList.clear();
    acbIndex.clear();
}

// The pointer stays good only until the next accepted list or Delete, which destroy the entries;
// null for an unlisted name.
const SoundResources::AcbData* SoundResources::Find(std::string_view acbName) const {
    return find(acbName);
}

SoundResources::AcbData* SoundResources::find(std::string_view acbName) const {
    auto found = acbIndex.find(acbName);
    return found == acbIndex.end() ? nullptr : acbList[found->second].second.get();
}

}  // namespace Brevant::Core::Manager
