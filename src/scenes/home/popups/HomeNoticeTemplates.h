#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Home {

// The contents of the notices of Home's chain, laid out for the reference portrait screen: the event
// ranking's rank, the helper's thanks with its gold, the pass's jewels with their picture, and the draw
// points' items in reward rows.
class HomeNoticeTemplates {
public:
    static constexpr float Width = 560.0f;
    static constexpr const char* GoldKey = "PrefabHome_0031";

    static std::vector<std::shared_ptr<Engine::Template>> Set();
};

}  // namespace Brevant::Scenes::Home
