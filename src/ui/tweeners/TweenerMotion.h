#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Brevant::UI {

// The steps the panel tweeners share: their motions run in the parent's space on game time, and their
// fades are value tweens hosted by the tweener itself.
class TweenerMotion {
public:
    static Engine::TweenOptions Local(float seconds, Engine::Ease ease);
    static void Fade(Engine::Component* tweener, float from, float to, float seconds,
                     std::function<void(float)> fade);
    // Either does nothing for a missing part.
    static void Hide(Engine::SceneObject* part);
    static void Show(Engine::SceneObject* part);
};

}  // namespace Brevant::UI
