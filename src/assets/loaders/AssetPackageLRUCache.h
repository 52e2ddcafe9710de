#pragma once

#include <memory>
#include <string>

#include "assets/loaders/MCLRUCache.h"
#include "engine/assets/AssetPackage.h"

namespace Brevant::Core::Manager {

// The opened packages of one package cache, keyed by their file's full path. An entry may hold no
// package: the empty entry that stands for an open still running. A package that leaves is unloaded,
// and every asset already taken from it stays alive.
class AssetPackageLRUCache : public PellamMC::MCLRUCache<std::string, std::shared_ptr<Engine::AssetPackage>> {
public:
    using MCLRUCache::MCLRUCache;
    ~AssetPackageLRUCache() override { Dispose(); }

    // The whole path, so that files of one name in two folders are two packages.
    static std::string GenerateCacheKey(const std::string& filePath);

    // The entry holds a package; a use.
    bool IsCached(const std::string& key) { return Get(key) != nullptr; }

protected:
    void disposeItem(CacheItem& item) override;
};

}  // namespace Brevant::Core::Manager
