/*
 * Chains two halves of an animator's group: the end of the out half calls the caller back and
 * starts the in half, whose end finishes the swap. The group and the half being played are kept in
 * members, so that a stop knows what to skip.
 */
#include "ui/tweeners/UITweenerOutIn.h"

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

using Extensions::ActionExtension;

void UITweenerOutIn::TweenStart(Direction direction, Callback onMovedOut, Callback onFinishCallback) {
    IsTweening = true;
    onFinish = std::move(onFinishCallback);
    group = static_cast<int>(direction);
    Engine::Ref<UITweenerOutIn> self(this);
    play(PopUpAnimeParameter::AnimType::Out, [self, onMovedOut = std::move(onMovedOut)] {
        ActionExtension::SafeCall(onMovedOut);
        // The caller's callback has just run and may have destroyed the tweener.
        if (self) {
            self->playIn();
        }
    });
}

void UITweenerOutIn::playIn() {
    Engine::Ref<UITweenerOutIn> self(this);
    play(PopUpAnimeParameter::AnimType::In, [self] {
        if (self) {
            self->finish();
        }
    });
}

// A half the animator cannot play (no such group, or it runs already) is passed over, so that the swap
// still ends and IsTweening comes back to false.
void UITweenerOutIn::play(PopUpAnimeParameter::AnimType mode, const Callback& onEnd) {
    tweenMode = mode;
    if (!animParamater) {
        onEnd();
        return;
    }
    // Set before the start, so that the callback is in place once the animation runs.
    animParamater->SetOnEnd(onEnd);
    if (!animParamater->StartAnim(mode, group)) {
        onEnd();
    }
}

void UITweenerOutIn::TweenStop() {
    if (!animParamater) {
        finish();
        return;
    }
    Engine::Ref<UITweenerOutIn> self(this);
    // Replaces the callback of the running half before the skip; otherwise the end of an out half
    // would go on to playIn.
    animParamater->SetOnEnd([self] {
        if (self) {
            self->finish();
        }
    });
    animParamater->SkipAnim(tweenMode, group);
}

void UITweenerOutIn::finish() {
    IsTweening = false;
    // The callback is moved out and the member emptied before the call, so that a callback which
    // starts the next swap does not lose the new onFinish.
    Callback done = std::move(onFinish);
    onFinish = nullptr;
    ActionExtension::SafeCall(done);
}

void UITweenerOutIn::OnDisable() {
    IsTweening = false;
}

void UITweenerOutIn::OnDestroy() {
    onFinish = nullptr;
}

}  // namespace Brevant::UI
