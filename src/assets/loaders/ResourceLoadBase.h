#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/IResourceLoadBase.h"
#include "assets/loaders/LoaderDownload.h"
#include "assets/loaders/LoaderPaths.h"
#include "assets/loaders/PackageAsset.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Core::Manager {

// The base of every typed loader: a component on the asset manager's object that takes requests (a
// package path, an asset name, a callback) and serves them in arrival order when the manager pumps it.
// A package that the content list knows to be missing or stale on the device is downloaded first; then
// it is opened through the package cache of the loader's category and the asset handed to the callback,
// or nothing when there is none.
//
// A step serves every request whose package is open or opening, puts every request for a path in
// progress behind that path, and stops at the first request whose package is neither: that one starts
// its download-or-open and the rest wait for the next step. So a step starts at most one.
//
// Cancelling moves the loader's generation on, and every callback of a download checks the generation
// of its request, so that nothing queued, opening or downloading before is called back afterwards; a
// download in flight still stores its file. Callbacks hold the loader weakly. Main thread only.
template <class AssetType>
class ResourceLoadBase : public Engine::Component, public IResourceLoadBase {
public:
    using Asset = typename PackageAsset<AssetType>::Type;
    using OnLoad = std::function<void(const Asset&)>;

    // One request.
    struct LoadInfo {
        // The package file on the device.
        std::string AssetPath;
        // The asset inside the package, also the base of the file's name.
        std::string AssetName;
        OnLoad OnLoadEvent;

        bool IsEmpty() const { return AssetPath.empty() && AssetName.empty() && !OnLoadEvent; }
    };

    void Init(std::shared_ptr<AssetPackageCache> sharedCache) override { cache = std::move(sharedCache); }
    void Execute() final;
    void CancelAllLoad() final {
        ++generation;
        loadCancel();
        loadQueue.clear();
        queuedCount = 0;
    }
    void CacheClear() override {}
    bool IsLoading() const final { return !loadQueue.empty() || !downloadFiles.empty(); }
    void Dispose() override { CacheClear(); }

    // Queues the request; nothing happens before the next pump step.
    virtual void LoadAsset(const std::string& assetPath, const std::string& assetName, OnLoad onLoad) {
        loadQueue.push_back({assetPath, assetName, std::move(onLoad)});
        queuedCount = loadQueue.size();
    }
    // The device path of the package of an asset name, worked out once per name.
    virtual std::string getEncryptedPath(const std::string& assetName) {
        auto found = assetNameCache.find(assetName);
        if (found == assetNameCache.end()) {
            found =
                assetNameCache.emplace(assetName, LoaderPaths::DevicePath(directoryName(), assetName)).first;
        }
        return found->second;
    }

protected:
    // The loader's folder under the local asset folder and on the content network.
    virtual std::string directoryName() const = 0;
    const std::shared_ptr<AssetPackageCache>& packageCache() const { return cache; }

    void OnDestroy() override { Dispose(); }

private:
    static constexpr AssetPackageCache::LoadType loadType = AssetPackageCache::LoadType::DLCaches;

    bool inProgress(const std::string& assetPath) const {
        return std::find(downloadFiles.begin(), downloadFiles.end(), assetPath) != downloadFiles.end();
    }
    void forget(const std::string& assetPath) {
        auto found = std::find(downloadFiles.begin(), downloadFiles.end(), assetPath);
        if (found != downloadFiles.end()) {
            downloadFiles.erase(found);
        }
    }
    // Keeps the handle of a routine still running after its first step; drops those that have ended.
    void record(const Engine::RoutineHandle& handle) {
        std::erase_if(activeRoutineList, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
        if (handle.IsRunning()) {
            activeRoutineList.push_back(handle);
        }
    }
    void loadCancel() {
        std::vector<Engine::RoutineHandle> running = std::move(activeRoutineList);
        activeRoutineList.clear();
        for (const Engine::RoutineHandle& handle : running) {
            StopRoutine(handle);
        }
        downloadFiles.clear();
    }

    // Waits while the path is in progress (when asked to), then loads from the package cache.
    Engine::Routine serve(LoadInfo request, bool behindPath) {
        while (behindPath && inProgress(request.AssetPath)) {
            co_yield nullptr;
        }
        co_yield cache->LoadAsset<AssetType>(loadType, request.AssetPath, request.AssetName,
                                             std::move(request.OnLoadEvent));
    }
    // Opens a package just made current, then lets its path go.
    Engine::Routine openDownloaded(LoadInfo request) {
        std::string assetPath = request.AssetPath;
        co_yield serve(std::move(request), false);
        forget(assetPath);
    }
    void startDownloadOrOpen(LoadInfo request);

    std::unordered_map<std::string, std::string> assetNameCache;
    std::shared_ptr<AssetPackageCache> cache;
    std::deque<LoadInfo> loadQueue;
    std::vector<Engine::RoutineHandle> activeRoutineList;
    std::vector<std::string> downloadFiles;
    std::uint64_t generation = 0;
};

template <class AssetType>
void ResourceLoadBase<AssetType>::Execute() {
    while (!loadQueue.empty()) {
        LoadInfo request = std::move(loadQueue.front());
        loadQueue.pop_front();
        queuedCount = loadQueue.size();
        if (inProgress(request.AssetPath)) {
            record(StartRoutine(serve(std::move(request), true)));
        } else if (cache->Exist(loadType, request.AssetPath)) {
            // An open package serves it before this returns.
            record(StartRoutine(serve(std::move(request), false)));
        } else {
            if (!request.IsEmpty()) {
                startDownloadOrOpen(std::move(request));
            }
            return;
        }
    }
}

template <class AssetType>
void ResourceLoadBase<AssetType>::startDownloadOrOpen(LoadInfo request) {
    downloadFiles.push_back(request.AssetPath);
    const std::string downloadName = LoaderPaths::DownloadName(directoryName(), request.AssetName);
    auto shared = std::make_shared<LoadInfo>(std::move(request));
    Engine::Ref<ResourceLoadBase> self(this);
    const std::uint64_t issued = generation;
    auto current = [self, issued] { return self && self->generation == issued; };
    LoaderDownload::TryDownload(
        downloadName,
        [self, shared, current] {
            if (current()) {
                self->record(self->StartRoutine(self->openDownloaded(*shared)));
            }
        },
        [self, shared, current] {
            if (!current()) {
                return;
            }
            Extensions::ActionExtension::SafeCall(shared->OnLoadEvent, Asset{});
            if (current()) {
                self->forget(shared->AssetPath);
            }
        });
}

}  // namespace Brevant::Core::Manager
