/*
 * Starts a group on several animators and counts the ends still to come; empty slots and animators
 * that refuse to start are not waited for.
 */
#include "ui/tweeners/TweenHolder.h"

#include <memory>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void TweenHolder::Play(PopUpAnimeParameter::AnimType type, int groupNo, const std::function<void()>& onEnd) {
    // Shared with the callbacks, which run after this call has returned and its locals are gone.
    auto count = std::make_shared<int>(0);
    for (const Engine::Ref<PopUpAnimeParameter>& tween : tweens) {
        if (!tween || !tween->StartAnim(type, groupNo)) {
            continue;
        }
        ++*count;
        tween->SetOnEnd([count, onEnd] {
            if (--*count == 0) {
                Extensions::ActionExtension::SafeCall(onEnd);
            }
        });
    }
    if (*count == 0) {
        Extensions::ActionExtension::SafeCall(onEnd);
    }
}

}  // namespace Brevant::UI
