#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Friend::Search {

// The social search's templates under "Friend": the found players' list with its rows, and its sort.
class FriendTwitterSearchTemplates {
public:
    static constexpr const char* SearchName = "UIPopUpTwitterSearch";
    static constexpr const char* SortName = "UIPopUpTwitterSort";

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Friend::Search
