/*
 * Opens a panel by moving it up from below while it fades in, and closes it with the reverse
 * motion after a wait. Motion, fade and waits are separate timers started side by side, so their
 * order rests on the durations in the record. The fade steps write to the group held in
 * fadeTarget, which is why it is set before a fade starts.
 */
#include "ui/tweeners/UITweenerPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "framework/base/Coroutines.h"
#include "ui/tweeners/TweenerMotion.h"

namespace Brevant::UI {

using Core::Utility::Coroutines;

void UITweenerPopup::Open(Engine::OpacityGroup* group, Engine::SceneObject* hidden) {
    TweenerMotion::Hide(hidden);
    fadeTarget = group;
    Engine::SceneObject* panel = group->GetSceneObject();
    // The panel's present position is where the motion ends: a panel at y = 40 starts from y =
    // -260.
    Engine::Vec3 below = panel->GetTransform()->LocalPosition() + Engine::Vec3{0.0f, -300.0f, 0.0f};
    Engine::Tweens::MoveFrom(panel, below,
                             TweenerMotion::Local(data.DurationTweenOpen, Engine::Ease::OutSine));
    // Makes the panel transparent at once, without waiting for the first step of the fade.
    group->SetAlpha(0.0f);
    fadeBetween(0.0f, 1.0f, data.DurationTweenOpen);
    Engine::Ref<Engine::SceneObject> part(hidden);
    // Counted from the call, not from the end of the motion: by default the part returns at 0.3
    // seconds, 0.1 after the motion ends.
    Coroutines::Run::WaitSecond(this, data.TotoalDurationTweenOpen,
                                [part] { TweenerMotion::Show(part.Get()); });
}

void UITweenerPopup::Close(Engine::OpacityGroup* group, Engine::SceneObject* hidden,
                           std::function<void()> onFinish) {
    TweenerMotion::Hide(hidden);
    Engine::Ref<UITweenerPopup> self(this);
    Engine::Ref<Engine::OpacityGroup> target(group);
    Coroutines::Run::WaitSecond(
        this, data.TweenCloseWaitTime, [self, target, onFinish = std::move(onFinish)] {
            // With the tweener or the panel gone there is nothing to move, and onFinish is not
            // called.
            if (!self || !target) {
                return;
            }
            self->closeMotion(target.Get());
            if (onFinish) {
                // By default the finish comes 0.1 + 0.1 = 0.2 seconds after the motion starts, so
                // 0.5 seconds after Close.
                Coroutines::Run::WaitSecond(
                    self.Get(), self->data.DurationTweenClose + self->data.TweenCloseAfterWaitTime, onFinish);
            }
        });
}

void UITweenerPopup::closeMotion(Engine::OpacityGroup* group) {
    fadeTarget = group;
    Engine::SceneObject* panel = group->GetSceneObject();
    Engine::Vec3 below = panel->GetTransform()->LocalPosition() + Engine::Vec3{0.0f, -300.0f, 0.0f};
    Engine::Tweens::MoveTo(panel, below, TweenerMotion::Local(data.DurationTweenClose, Engine::Ease::InSine));
    fadeBetween(1.0f, 0.0f, data.DurationTweenClose);
}

void UITweenerPopup::fadeBetween(float from, float to, float seconds) {
    // Holds a reference, not a bare pointer, as the tween may still step after the tweener or its
    // group is gone.
    TweenerMotion::Fade(this, from, to, seconds, [self = Engine::Ref<UITweenerPopup>(this)](float alpha) {
        if (self && self->fadeTarget) {
            self->fadeTarget->SetAlpha(alpha);
        }
    });
}

}  // namespace Brevant::UI
