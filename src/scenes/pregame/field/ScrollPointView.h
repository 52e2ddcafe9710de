#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

// One mission's point on the page strip: cleared or open, and at the page's two ends a side point in
// place of the open one.
class ScrollPointView : public Engine::Component {
public:
    static constexpr std::int32_t startPoint = 0;
    static constexpr std::int32_t endPoint = 19;

    // The open flag is not shown.
    void Init(std::int32_t index, bool isClear, bool isStageOpen);

    Engine::Ref<Engine::SceneObject> sidePoint;
    Engine::Ref<Engine::SceneObject> openPoint;
    Engine::Ref<Engine::SceneObject> clearPoint;
};

}  // namespace Brevant::App::PreGame
