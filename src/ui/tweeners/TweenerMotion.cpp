/*
 * Builds the tween options and small steps that the panel tweeners have in common, and keeps no
 * state of its own.
 */
#include "ui/tweeners/TweenerMotion.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Brevant::UI {

Engine::TweenOptions TweenerMotion::Local(float seconds, Engine::Ease ease) {
    Engine::TweenOptions options;
    options.time = seconds;
    options.ease = ease;
    // Without this the targets, which callers compute from LocalPosition, would be read in another
    // space.
    options.isLocal = true;
    return options;
}

void TweenerMotion::Fade(Engine::Component* tweener, float from, float to, float seconds,
                         std::function<void(float)> fade) {
    // A fade takes the library's own ease, as no other is asked for.
    Engine::TweenOptions options;
    options.time = seconds;
    Engine::Tweens::Value(tweener->GetSceneObject(), from, to, std::move(fade), std::move(options));
}

// Takes null because callers pass what a reference still holds after a wait, and the part may be
// gone by then.
void TweenerMotion::Hide(Engine::SceneObject* part) {
    if (part) {
        part->SetActive(false);
    }
}

void TweenerMotion::Show(Engine::SceneObject* part) {
    if (part) {
        part->SetActive(true);
    }
}

}  // namespace Brevant::UI
