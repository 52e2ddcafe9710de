#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/field/ScrollPointView.h"

namespace Brevant::App::PreGame {

// The page strip under the mission field: a point per spot, a mark where the team marker stands and the
// page's first and last mission numbers.
class UIScrollBarView : public Engine::Component {
public:
    // Nothing for an index past the strip's points.
    void SetScrollPoint(std::int32_t index, bool isClear, bool isStageOpen);
    void SetPositionIcon(std::int32_t index);
    void SetStageSideNum(std::int32_t startNum, std::int32_t endNum);

    std::vector<Engine::Ref<ScrollPointView>> scrollPointList;
    float positionArea = 0.0f;
    Engine::Ref<Engine::Transform> myPosition;
    Engine::Ref<Engine::TextWidget> startStageNumText;
    Engine::Ref<Engine::TextWidget> endStageNumText;
};

}  // namespace Brevant::App::PreGame
