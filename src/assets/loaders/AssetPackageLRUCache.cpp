#include "assets/loaders/AssetPackageLRUCache.h"

#include <filesystem>

namespace Brevant::Core::Manager {

std::string AssetPackageLRUCache::GenerateCacheKey(const std::string& filePath) {
    return std::filesystem::path(filePath).lexically_normal().string();
}

void AssetPackageLRUCache::disposeItem(CacheItem& item) {
    if (item.Value()) {
        item.Value()->Unload();
    }
}

}  // namespace Brevant::Core::Manager
