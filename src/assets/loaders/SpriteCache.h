#pragma once

#include <memory>
#include <string>

#include "assets/loaders/MCLRUCache.h"
#include "engine/render/Sprite.h"

namespace Brevant::Core::Manager {

// Sprites made from pictures, keyed by asset name. A sprite that leaves is only let go: whoever holds
// it keeps a working sprite.
class SpriteCache : public PellamMC::MCLRUCache<std::string, std::shared_ptr<Engine::Sprite>> {
public:
    using MCLRUCache::MCLRUCache;
    ~SpriteCache() override { Clear(); }

protected:
    void disposeItem(CacheItem& item) override { item.Dispose(); }
};

}  // namespace Brevant::Core::Manager
