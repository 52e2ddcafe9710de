/*
 * Starts the heart animation by setting one animator parameter and reports its progress through
 * two stored callbacks. The animation's events arrive in OnAnimationEvent, which picks the
 * callback by the event's name.
 */
#include "ui/header/HeartUseAnimationController.h"

#include <utility>

#include "engine/animation/NameHash.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

std::int32_t HeartUseAnimationController::animHeartHash() {
    return Engine::NameHash("animHeart");
}

void HeartUseAnimationController::Play(std::function<void()> OnSubtractEvent, std::function<void()> OnEnd) {
    // Stored before the parameter is set, so both are in place when the first event comes. A later
    // Play replaces the pair; without an animator nothing starts.
    onSubtractHeartAnimEvent = std::move(OnSubtractEvent);
    onEndHeartAnimEvent = std::move(OnEnd);
    if (auto* animator = GetComponent<Engine::StateAnimator>()) {
        animator->SetBool(animHeartHash(), true);
    }
}

void HeartUseAnimationController::OnSubtractHeartAnim() {
    // Either callback may be left empty; calling an empty std::function would throw.
    if (onSubtractHeartAnimEvent) {
        onSubtractHeartAnimEvent();
    }
}

void HeartUseAnimationController::OnEndHeartAnim() {
    if (onEndHeartAnimEvent) {
        onEndHeartAnimEvent();
    }
}

bool HeartUseAnimationController::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == "OnSubtractHeartAnim") {
        OnSubtractHeartAnim();
        return true;
    }
    if (event.name == "OnEndHeartAnim") {
        OnEndHeartAnim();
        return true;
    }
    return false;
}

void HeartUseAnimationController::OnDestroy() {
    // Lets go of whatever the callbacks captured.
    onSubtractHeartAnimEvent = nullptr;
    onEndHeartAnimEvent = nullptr;
}

}  // namespace Brevant::UI
