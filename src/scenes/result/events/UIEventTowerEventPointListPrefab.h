#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::GameResult {

// One row of the event points panel: the point value of a kind of treasure and how many were found.
class UIEventTowerEventPointListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::int32_t Point = 0;
        std::int32_t PointNum = 0;
        std::int32_t ItemId = 0;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textPoint;
    Engine::Ref<Engine::TextWidget> textPointNum;
    Engine::Ref<Engine::ImageWidget> imageIcon;
};

}  // namespace Brevant::Scenes::GameResult
