/*
 * Runs a panel's animation and hands control back through a one-shot end callback, which clears
 * itself before it calls onEnd.
 */
#include "scenes/result/events/PanelMotion.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::GameResult::PanelMotion {
namespace {

// Taken by value so that the routine owns the callback across the yield.
Engine::Routine nextFrameThen(std::function<void()> onEnd) {
    co_yield nullptr;
    Extensions::ActionExtension::SafeCall(onEnd);
}

}  // namespace

void Play(Engine::Component& host, const Engine::Ref<UI::PopUpAnimeParameter>& animation, AnimType type,
          std::function<void()> onEnd) {
    // The callback is set before the start, so it is in place however soon the animation ends. If
    // the start is refused it is cleared again, and onEnd runs once, through the routine below.
    if (animation) {
        animation->SetOnEnd([animation, onEnd] {
            // Clearing the end callback destroys this one: what it runs is copied out first.
            const std::function<void()> done = onEnd;
            if (animation) {
                animation->SetOnEnd(nullptr);
            }
            Extensions::ActionExtension::SafeCall(done);
        });
        if (animation->StartAnim(type, 0)) {
            return;
        }
        animation->SetOnEnd(nullptr);
    }
    host.StartRoutine(nextFrameThen(std::move(onEnd)));
}

void SkipIn(const Engine::Ref<UI::PopUpAnimeParameter>& animation, std::function<void()> onEnd) {
    // Without an animation onEnd runs within this call, not a frame later as in Play.
    if (!animation) {
        Extensions::ActionExtension::SafeCall(onEnd);
        return;
    }
    animation->SetOnEnd([animation, onEnd = std::move(onEnd)] {
        const std::function<void()> done = onEnd;
        if (animation) {
            animation->SetOnEnd(nullptr);
        }
        Extensions::ActionExtension::SafeCall(done);
    });
    animation->SkipAnim(AnimType::In, 0);
}

}  // namespace Brevant::Scenes::GameResult::PanelMotion
