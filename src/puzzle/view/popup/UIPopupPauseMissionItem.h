#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class SliderWidget;
class Sprite;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// One row of the pause popup's mission list: the mission's text and its progress, or only the clear
// mark once it is reached; a tower row also shows its step markers and the fill of its level.
class UIPopupPauseMissionItem : public Engine::Component {
public:
    void Init(const std::string& description, uint64_t current, uint64_t maximum);
    // Each step marker of the template at its border; markers past the borders, and icons past the
    // event's, are left as they are.
    void SetTowerStep(const std::vector<uint64_t>& borders, uint64_t maximum);
    // The fill takes the picture of the level, when the row has one for it.
    void SetGageColor(int32_t level);

    Engine::Ref<Engine::TextWidget> missionInfo;
    Engine::Ref<Engine::TextWidget> progress;
    Engine::Ref<Engine::ImageWidget> clearMark;
    Engine::Ref<Engine::SliderWidget> progressSlider;
    Engine::Ref<Engine::SceneObject> objTowerBlock;
    std::vector<Engine::Ref<Engine::SliderWidget>> sliderStep;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStep;
    Engine::Ref<Engine::ImageWidget> sliderImage;
    std::vector<std::shared_ptr<Engine::Sprite>> sliderColor;
};

}  // namespace Brevant::Scenes::Puzzle
