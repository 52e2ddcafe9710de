#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "assets/loaders/AssetLoadManager.h"
#include "assets/loaders/AssetPackageLRUCache.h"
#include "assets/loaders/PackageAsset.h"
#include "engine/routine/Routine.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Core::Manager {

// The opened asset packages of one cache category: a package is opened on demand through the package
// open queue, one asset is taken out of it by name and type and handed to a callback, and at most
// Capacity packages stay open; one that leaves is unloaded, the assets taken from it staying alive.
// While a device file opens, an empty entry stands in for it; a second load of the same file waits
// for that open instead of starting another. A first open is never served inside the call that
// starts it. A load whose open was stopped (AssetLoadManager::StopAllProcess) calls back not at all;
// one that Dispose overtook calls back with nothing and the late package is unloaded. Main thread only.
class AssetPackageCache {
public:
    enum class LoadType : std::int32_t {
        // The device's cache folder, where downloaded packages lie.
        DLCaches = 0,
        // The application's streaming folder.
        Local = 1,
    };

    template <class T>
    using Asset = typename PackageAsset<T>::Type;
    template <class T>
    using OnLoad = std::function<void(const Asset<T>&)>;

    AssetPackageCache(std::uint32_t capacity, std::int32_t instanceId);
    ~AssetPackageCache();
    AssetPackageCache(const AssetPackageCache&) = delete;
    AssetPackageCache& operator=(const AssetPackageCache&) = delete;

    std::uint32_t Capacity() const { return core->cacheAB.Capacity(); }
    // The folder of the type joined with the path; an absolute path comes back as it is.
    static std::string getFilePath(LoadType type, const std::string& assetPath);
    // An opened package is cached for the path; a use.
    bool IsCached(LoadType type, const std::string& assetPath);
    // Any entry, an empty one too; not a use.
    bool Exist(LoadType type, const std::string& assetPath) const;

    // A routine for the caller to start: opens the package unless it is cached, then calls onLoad once
    // with the asset, or with nothing when the package or the asset is missing.
    template <class T>
    Engine::Routine LoadAsset(LoadType type, const std::string& assetPath, const std::string& assetName,
                              OnLoad<T> onLoad) {
        return load<T>(core, type, getFilePath(type, assetPath), assetName, std::move(onLoad));
    }
    // The asset from an opened package, or nothing; opens nothing. A use.
    template <class T>
    Asset<T> GetCache(LoadType type, const std::string& assetPath, const std::string& assetName) {
        return core->take<T>(getFilePath(type, assetPath), assetName);
    }
    template <class T>
    Engine::Routine GetCacheAsync(LoadType type, const std::string& assetPath, const std::string& assetName,
                                  OnLoad<T> callback) {
        return serveCached<T>(core, getFilePath(type, assetPath), assetName, std::move(callback));
    }

    // Unloads the path's package and forces a collection.
    void Remove(LoadType type, const std::string& assetPath);
    // Unloads every package, least recently used first; forces no collection. Opens still running
    // then serve nothing.
    void Dispose();

private:
    // An open that loads of its file wait on. It is alive while its open's callback is held: a
    // stopped open drops the callback unanswered.
    struct PendingOpen {
        std::uint64_t generation = 0;
        bool done = false;
        std::weak_ptr<void> alive;
        bool Waiting() const { return !done && !alive.expired(); }
    };

    // Shared with the routines, which may outlive the cache.
    struct Core : std::enable_shared_from_this<Core> {
        Core(std::uint32_t capacity, std::int32_t instanceId)
            : cacheAB(capacity, false), instanceId(instanceId) {}

        template <class T>
        Asset<T> take(const std::string& filePath, const std::string& assetName) {
            std::shared_ptr<Engine::AssetPackage> package =
                cacheAB.Get(AssetPackageLRUCache::GenerateCacheKey(filePath));
            return package ? PackageAsset<T>::Take(*package, assetName) : Asset<T>{};
        }
        std::shared_ptr<PendingOpen> openFromFile(const std::string& key, const std::string& filePath);
        std::shared_ptr<PendingOpen> openFromStreamingAssets(const std::string& key,
                                                             const std::string& filePath);
        static AssetLoadManager::LoadCallback answer(std::weak_ptr<Core> core, std::string key,
                                                     std::shared_ptr<PendingOpen> open,
                                                     std::shared_ptr<void> token);
        std::shared_ptr<PendingOpen> join(const std::string& key);
        std::shared_ptr<PendingOpen> begin(const std::string& key, const std::shared_ptr<void>& token);
        // The open has answered; settle also puts what it opened in place of the empty entry.
        void finish(const std::string& key, const std::shared_ptr<PendingOpen>& open);
        void settle(const std::string& key, const std::shared_ptr<PendingOpen>& open,
                    const std::shared_ptr<Engine::AssetPackage>& package);

        AssetPackageLRUCache cacheAB;
        std::int32_t instanceId;
        // Moves on at every Dispose, so that opens begun before it are told apart.
        std::uint64_t generation = 0;
        std::unordered_map<std::string, std::shared_ptr<PendingOpen>> opening;
    };

    template <class T>
    static Engine::Routine load(std::shared_ptr<Core> core, LoadType type, std::string filePath,
                                std::string assetName, OnLoad<T> onLoad) {
        const std::string key = AssetPackageLRUCache::GenerateCacheKey(filePath);
        if (!core->cacheAB.IsCached(key)) {
            std::shared_ptr<PendingOpen> open = type == LoadType::Local
                                                    ? core->openFromStreamingAssets(key, filePath)
                                                    : core->openFromFile(key, filePath);
            while (open->Waiting()) {
                co_yield nullptr;
            }
            if (!open->done) {
                co_return;
            }
            if (open->generation != core->generation) {
                Extensions::ActionExtension::SafeCall(onLoad, Asset<T>{});
                co_return;
            }
        }
        std::shared_ptr<Engine::AssetPackage> package = core->cacheAB.Get(key);
        if (!package) {
            core->cacheAB.Remove(key, true);
            Extensions::ActionExtension::SafeCall(onLoad, Asset<T>{});
            co_return;
        }
        Extensions::ActionExtension::SafeCall(onLoad, PackageAsset<T>::Take(*package, assetName));
    }

    template <class T>
    static Engine::Routine serveCached(std::shared_ptr<Core> core, std::string filePath,
                                       std::string assetName, OnLoad<T> callback) {
        Extensions::ActionExtension::SafeCall(callback, core->take<T>(filePath, assetName));
        co_return;
    }

    std::shared_ptr<Core> core;
};

}  // namespace Brevant::Core::Manager
