#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// Set by an effect's author on a skill's effect template: the face and outline converted pieces wear,
// and the pick-up and erase effects used in place of the common ones. Any of them may be left empty.
class SkillExtraData : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> ExtraSprite;
    std::shared_ptr<Engine::Sprite> ExtraOutlineSprite;
    std::shared_ptr<const Engine::Template> PickupEfx;
    std::shared_ptr<const Engine::Template> DeleteEfx;
};

}  // namespace Brevant::Scenes::Puzzle
