#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture.h"

namespace Brevant::Scenes::Friend::Search {

// The account pictures most recently shown in the social search's rows, so that a row scrolled back
// into view shows its picture without fetching it again. The oldest one goes first.
class FriendTwitterIconCache {
public:
    static constexpr std::size_t Capacity = 32;

    // None when the address is not kept; a found one becomes the newest.
    std::shared_ptr<Engine::Texture> Find(const std::string& url);
    void Keep(const std::string& url, std::shared_ptr<Engine::Texture> picture);
    // Fetches started for pictures not kept, for the benches.
    std::size_t Downloads() const { return downloads; }
    void CountDownload() { ++downloads; }

private:
    std::list<std::pair<std::string, std::shared_ptr<Engine::Texture>>> kept;
    std::size_t downloads = 0;
};

}  // namespace Brevant::Scenes::Friend::Search
