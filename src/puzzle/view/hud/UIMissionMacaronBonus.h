#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
class SliderWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The small gauge of the macarons a macaron bonus stage asks for; its full marker stays once shown.
class UIMissionMacaronBonus : public Engine::Component {
public:
    Engine::Ref<Engine::SliderWidget> sliderGuage;
    Engine::Ref<Engine::SceneObject> objMax;

    void InitGuage(int32_t maximum);
    void SetUIGuage(int32_t progress);
};

}  // namespace Brevant::Scenes::Puzzle
