/*
 * Keeps pictures in a list ordered by last use: Find moves a hit to the front, and Keep adds at
 * the front and drops the last entry once Capacity is passed.
 */
#include "scenes/friends/search/FriendTwitterIconCache.h"

#include <algorithm>

namespace Brevant::Scenes::Friend::Search {

std::shared_ptr<Engine::Texture> FriendTwitterIconCache::Find(const std::string& url) {
    const auto found = std::find_if(kept.begin(), kept.end(), [&url](const auto& entry) { return entry.first == url; });
    if (found == kept.end()) {
        return nullptr;
    }
    // Relinks the node without copying the picture.
    kept.splice(kept.begin(), kept, found);
    return kept.front().second;
}

void FriendTwitterIconCache::Keep(const std::string& url, std::shared_ptr<Engine::Texture> picture) {
    if (!picture || Find(url)) {
        return;
    }
    kept.emplace_front(url, std::move(picture));
    if (kept.size() > Capacity) {
        kept.pop_back();
    }
}

}  // namespace Brevant::Scenes::Friend::Search
