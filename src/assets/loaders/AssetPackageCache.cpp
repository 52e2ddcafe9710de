#include "assets/loaders/AssetPackageCache.h"

#include <filesystem>

#include "assets/contents/BinaryLoad.h"
#include "assets/loaders/AssetLoadManager.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/log/Debug.h"

namespace Brevant::Core::Manager {
namespace {

using OpenRequest = std::shared_ptr<Engine::AssetPackageRequest>;

std::shared_ptr<Engine::AssetPackage> packageOf(const OpenRequest& request) {
    return request ? request->Package() : nullptr;
}

}  // namespace

// Holds the open's token: while the queue keeps this callback, the open is alive.
AssetLoadManager::LoadCallback AssetPackageCache::Core::answer(std::weak_ptr<Core> core, std::string key,
                                                               std::shared_ptr<PendingOpen> open,
                                                               std::shared_ptr<void> token) {
    return [core = std::move(core), key = std::move(key), open = std::move(open),
            token = std::move(token)](const OpenRequest& request) {
        if (std::shared_ptr<Core> live = core.lock()) {
            live->settle(key, open, packageOf(request));
        } else if (std::shared_ptr<Engine::AssetPackage> late = packageOf(request)) {
            late->Unload();
        }
    };
}

AssetPackageCache::AssetPackageCache(std::uint32_t capacity, std::int32_t instanceId)
    : core(std::make_shared<Core>(capacity, instanceId)) {}

AssetPackageCache::~AssetPackageCache() {
    Dispose();
}

std::string AssetPackageCache::getFilePath(LoadType type, const std::string& assetPath) {
    const std::string& folder = type == LoadType::Local
                                    ? Solvane::Common::ApplicationVariables::streamingAssetsPath()
                                    : Solvane::Common::ApplicationVariables::temporaryCachePath();
    return (std::filesystem::path(folder) / assetPath).string();
}

bool AssetPackageCache::IsCached(LoadType type, const std::string& assetPath) {
    return core->cacheAB.IsCached(AssetPackageLRUCache::GenerateCacheKey(getFilePath(type, assetPath)));
}

bool AssetPackageCache::Exist(LoadType type, const std::string& assetPath) const {
    return core->cacheAB.Exist(AssetPackageLRUCache::GenerateCacheKey(getFilePath(type, assetPath)));
}

void AssetPackageCache::Remove(LoadType type, const std::string& assetPath) {
    core->cacheAB.Remove(AssetPackageLRUCache::GenerateCacheKey(getFilePath(type, assetPath)), true);
}

void AssetPackageCache::Dispose() {
    ++core->generation;
    core->opening.clear();
    core->cacheAB.Dispose();
}

std::shared_ptr<AssetPackageCache::PendingOpen> AssetPackageCache::Core::openFromFile(
    const std::string& key, const std::string& filePath) {
    if (std::shared_ptr<PendingOpen> running = join(key)) {
        return running;
    }
    auto token = std::make_shared<char>();
    std::shared_ptr<PendingOpen> open = begin(key, token);
    AssetLoadManager::SharedInstance()->Push(instanceId, filePath,
                                             answer(weak_from_this(), key, open, token));
    cacheAB.Add(key, nullptr);
    return open;
}

std::shared_ptr<AssetPackageCache::PendingOpen> AssetPackageCache::Core::openFromStreamingAssets(
    const std::string& key, const std::string& filePath) {
    if (std::shared_ptr<PendingOpen> running = join(key)) {
        return running;
    }
    auto token = std::make_shared<char>();
    std::shared_ptr<PendingOpen> open = begin(key, token);
    PellamMC::BinaryLoad::Load(filePath, [core = weak_from_this(), key, filePath, open,
                                          token](const PellamMC::BinaryLoad::Bytes& bytes) {
        std::shared_ptr<Core> live = core.lock();
        if (!live) {
            return;
        }
        if (bytes.empty()) {
            Debug::LogError("読み込みに失敗 : \n" + filePath);
            live->finish(key, open);
            return;
        }
        AssetLoadManager::SharedInstance()->Push(live->instanceId, bytes, answer(core, key, open, token));
    });
    return open;
}

std::shared_ptr<AssetPackageCache::PendingOpen> AssetPackageCache::Core::join(const std::string& key) {
    auto found = opening.find(key);
    if (found == opening.end()) {
        return nullptr;
    }
    if (found->second->Waiting()) {
        return found->second;
    }
    opening.erase(found);
    return nullptr;
}

std::shared_ptr<AssetPackageCache::PendingOpen> AssetPackageCache::Core::begin(
    const std::string& key, const std::shared_ptr<void>& token) {
    auto open = std::make_shared<PendingOpen>();
    open->generation = generation;
    open->alive = token;
    opening[key] = open;
    return open;
}

void AssetPackageCache::Core::finish(const std::string& key, const std::shared_ptr<PendingOpen>& open) {
    open->done = true;
    auto found = opening.find(key);
    if (found != opening.end() && found->second == open) {
        opening.erase(found);
    }
}

void AssetPackageCache::Core::settle(const std::string& key, const std::shared_ptr<PendingOpen>& open,
                                     const std::shared_ptr<Engine::AssetPackage>& package) {
    finish(key, open);
    if (open->generation != generation) {
        if (package) {
            package->Unload();
        }
        return;
    }
    // Replaces the empty entry, and may evict again.
    cacheAB.Add(key, package);
}

}  // namespace Brevant::Core::Manager
