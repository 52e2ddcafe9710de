#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Menu {

// The serial code entry and its reward popup, for the menu's asset set ("Menu").
struct SerialCodeTemplates {
    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Menu
