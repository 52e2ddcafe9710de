#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class SliderWidget;
class Sprite;
class StateAnimator;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The two faces of a skill button: ready, and still filling.
struct ReplaceSprite {
    std::shared_ptr<Engine::Sprite> Filled;
    std::shared_ptr<Engine::Sprite> Shortage;
};

// A skill meter and the face of its button: the leader skill's gauge, or the special skill's
// cool-down. Full, the button shows it is ready.
class UISkillMeter : public Engine::Component {
public:
    static constexpr const char* SkillMaxParameter = "skill_max";

    Engine::Ref<Engine::SliderWidget> skillMeater;
    Engine::Ref<Engine::ImageWidget> skillBtnImage;
    ReplaceSprite replaceSprites;
    Engine::Ref<Engine::ImageWidget> skillCharImage;
    Engine::Ref<Engine::StateAnimator> skillBtnAnim;

    void Init();
    void UpdateSkillMeter(float value, float maximum);
    void SetSkillBtnEnableColor();
    void SetSkillBtnDisableColor();
    void SetLeaderSprite(std::shared_ptr<Engine::Sprite> picture);

private:
    void showFace(const std::shared_ptr<Engine::Sprite>& face, int skillMax, bool enabled);
};

}  // namespace Brevant::Scenes::Puzzle
