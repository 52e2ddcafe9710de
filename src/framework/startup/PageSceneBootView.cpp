/*
 * Runs one logo page as a chain of routines in which each waits out its time and starts the next.
 * The natural end and a skip meet in dispEnd, which stops what still runs, hides the page and
 * hands control back.
 */
#include "framework/startup/PageSceneBootView.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Brevant::Core::Scene {

void PageSceneBootView::Disp(std::function<void()> endAction) {
    onEnd = std::move(endAction);
    // dispEnd leaves the object inactive, so it is woken before the routine and tween start on it.
    GetSceneObject()->SetActive(true);
    StartRoutine(fadeIn());
}

void PageSceneBootView::setAlpha(float alpha) {
    if (Engine::OpacityGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void PageSceneBootView::setFade(float from, float to, float time) {
    setAlpha(from);
    Engine::TweenOptions options;
    options.time = time;
    Engine::Tweens::Value(
        GetSceneObject(), from, to, [this](float alpha) { setAlpha(alpha); }, options);
}

Engine::Routine PageSceneBootView::fadeIn() {
    if (Engine::OpacityGroup* group = canvasGroup.Get()) {
        group->GetSceneObject()->SetActive(true);
    }
    // The tween and the wait run side by side; only their equal length keeps them in step.
    setFade(AlphaZero, AlphaOne, fadeInTime);
    co_yield Engine::WaitForSeconds{fadeInTime};
    StartRoutine(display());
}

Engine::Routine PageSceneBootView::display() {
    // Settles on full opacity, whatever value the tween reached last.
    setAlpha(AlphaOne);
    co_yield Engine::WaitForSeconds{displayTime};
    StartRoutine(fadeOut());
}

Engine::Routine PageSceneBootView::fadeOut() {
    setFade(AlphaOne, AlphaZero, fadeOutTime);
    co_yield Engine::WaitForSeconds{fadeOutTime};
    dispEnd();
}

void PageSceneBootView::dispEnd() {
    StopAllRoutines();
    setAlpha(AlphaZero);
    // Going inactive also ends the page's tween.
    GetSceneObject()->SetActive(false);
    if (onEnd) {
        // The callback is taken out before it runs, so a second dispEnd finds nothing to call, and
        // a new callback set through Disp from inside it is not wiped afterwards.
        std::function<void()> end = std::move(onEnd);
        onEnd = nullptr;
        end();
    }
}

}  // namespace Brevant::Core::Scene
