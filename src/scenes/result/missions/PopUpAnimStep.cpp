/*
 * Plays a widget's enter or exit animation and runs the caller's callback once at its end, or
 * immediately when nothing can play.
 */
#include "scenes/result/missions/PopUpAnimStep.h"

#include <utility>

namespace Brevant::Scenes::GameResult {

void PopUpAnimStep::Play(const Engine::Ref<UI::PopUpAnimeParameter>& animator, AnimType type,
                         std::function<void()> onEnd) {
    if (!animator) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    animator->SetOnEnd([animator, onEnd = std::move(onEnd)]() mutable {
        // Moved to a local first: clearing the end callback can destroy this closure and its
        // captures, and run must still be callable afterwards.
        auto run = std::move(onEnd);
        if (animator) {
            animator->SetOnEnd(nullptr);
        }
        if (run) {
            run();
        }
    });
    if (!animator->StartAnim(type, 0)) {
        const auto end = animator->OnEnd();
        if (end) {
            end();
        }
    }
}

void PopUpAnimStep::SkipEnter(const Engine::Ref<UI::PopUpAnimeParameter>& animator) {
    if (animator) {
        animator->SkipAnim(AnimType::In, 0);
    }
}

}  // namespace Brevant::Scenes::GameResult
