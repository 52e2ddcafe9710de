#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/ToggleWidget.h"
#include "player/prefs/FriendSortBase.h"

namespace Brevant::Scenes::Friend::Search {

// The sort being chosen and the toggles that show it, by type and by order index.
struct FriendTwitterSortModel {
    App::ClientData::Prefs::TwitterSearchSort SortData;
    std::vector<Engine::Ref<Engine::ToggleWidget>> TypeToggleList;
    std::vector<Engine::Ref<Engine::ToggleWidget>> OrderToggleList;
};

}  // namespace Brevant::Scenes::Friend::Search
