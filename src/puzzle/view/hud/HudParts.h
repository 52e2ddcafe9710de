#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Math.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class StateAnimator;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The pieces the puzzle's screen templates are laid out from, in layout units of the display's canvas.
class HudParts {
public:
    // A part `size` large whose centre sits `at` from its parent's centre.
    static Engine::SceneObject* Part(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                     Engine::Vec2 size);
    static Engine::ImageWidget* Image(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                      Engine::Vec2 size, Engine::Color colour);
    static Engine::TextWidget* Text(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                    Engine::Vec2 size, int fontSize,
                                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter,
                                    Engine::Color colour = Engine::Color::White());
    // A state machine that rests in one state and only keeps its parameters.
    static Engine::StateAnimator* Animator(Engine::SceneObject* on,
                                           std::vector<Engine::AnimatorParameter> parameters);
};

}  // namespace Brevant::Scenes::Puzzle
