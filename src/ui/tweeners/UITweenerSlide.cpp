/*
 * Slides a panel sideways while fading it, and reports the end from a separate wait. The public
 * calls build on each other: the default slide-out waits and then runs HideSlideOut, which hides a
 * part and runs SlideOut, while the default slide-in wraps the caller's callback around SlideIn.
 * Both directions meet in slide for the motion and in finishAfter for the end.
 */
#include "ui/tweeners/UITweenerSlide.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/extensions/ActionExtension.h"
#include "framework/base/Coroutines.h"
#include "ui/tweeners/TweenerMotion.h"

namespace Brevant::UI {

using Core::Utility::Coroutines;

void UITweenerSlide::SlideIn(Engine::OpacityGroup* group, OnFinish onFinish) {
    IsTweening = true;
    // Transparent from the first moment, so that the panel does not flash in its place before the
    // fade steps.
    group->SetAlpha(0.0f);
    slide(group, data.AddRightOutPosX, data.DurationSlideIn, true);
    // The wait should not be shorter than the motion: by default the panel rests at 0.3 seconds
    // and the end is reported at 0.4.
    finishAfter(data.DurationSlideInWithWait, std::move(onFinish));
}

void UITweenerSlide::SlideOut(Engine::OpacityGroup* group, OnFinish onFinish) {
    IsTweening = true;
    slide(group, data.AddLeftOutPosX, data.DurationSlideOut, false);
    finishAfter(data.DurationSlideOutWithWait, std::move(onFinish));
}

void UITweenerSlide::DefaultSlideIn(Engine::OpacityGroup* group, Engine::SceneObject* hidden,
                                    OnFinish onFinish) {
    TweenerMotion::Hide(hidden);
    Engine::Ref<Engine::SceneObject> part(hidden);
    // The part is shown before the caller's callback, which can therefore hide it again or change
    // it.
    SlideIn(group, [part, onFinish = std::move(onFinish)] {
        TweenerMotion::Show(part.Get());
        Extensions::ActionExtension::SafeCall(onFinish);
    });
}

void UITweenerSlide::HideSlideOut(Engine::OpacityGroup* group, Engine::SceneObject* hidden,
                                  OnFinish onFinish) {
    TweenerMotion::Hide(hidden);
    SlideOut(group, std::move(onFinish));
}

void UITweenerSlide::DefaultSlideOut(Engine::OpacityGroup* group, Engine::SceneObject* hidden,
                                     OnFinish onFinish) {
    // Set already here, as SlideOut would set it only after the delay and the tweener would seem
    // idle until then.
    IsTweening = true;
    Engine::Ref<UITweenerSlide> self(this);
    Engine::Ref<Engine::OpacityGroup> target(group);
    Engine::Ref<Engine::SceneObject> part(hidden);
    // By default the slide starts after 0.3 seconds and its end is reported 0.4 later, 0.7 seconds
    // after the call.
    Coroutines::Run::WaitSecond(this, data.SlideOutDelayTime,
                                [self, target, part, onFinish = std::move(onFinish)] {
                                    if (self && target) {
                                        self->HideSlideOut(target.Get(), part.Get(), onFinish);
                                    }
                                });
}

void UITweenerSlide::slide(Engine::OpacityGroup* group, float offsetX, float seconds, bool in) {
    canvas = group;
    // The fade holds its own group rather than reading canvas, so a later slide on another group
    // does not redirect it.
    Engine::Ref<Engine::OpacityGroup> target(group);
    TweenerMotion::Fade(this, in ? 0.0f : 1.0f, in ? 1.0f : 0.0f, seconds, [target](float alpha) {
        if (target) {
            target->SetAlpha(alpha);
        }
    });
    Engine::SceneObject* panel = group->GetSceneObject();
    // For a panel at x = 20 the default slide-in runs from 520 to 20, and the default slide-out
    // from 20 to -480.
    Engine::Vec3 away = panel->GetTransform()->LocalPosition() + Engine::Vec3{offsetX, 0.0f, 0.0f};
    if (in) {
        Engine::Tweens::MoveFrom(panel, away, TweenerMotion::Local(seconds, Engine::Ease::OutSine));
    } else {
        Engine::Tweens::MoveTo(panel, away, TweenerMotion::Local(seconds, Engine::Ease::InSine));
    }
}

void UITweenerSlide::finishAfter(float seconds, OnFinish onFinish) {
    Engine::Ref<UITweenerSlide> self(this);
    Coroutines::Run::WaitSecond(this, seconds, [self, onFinish = std::move(onFinish)] {
        if (self) {
            // Cleared before the callback, so that a callback which starts the next slide finds
            // its flag still set afterwards.
            self->IsTweening = false;
        }
        Extensions::ActionExtension::SafeCall(onFinish);
    });
}

void UITweenerSlide::OnDisable() {
    IsTweening = false;
}

}  // namespace Brevant::UI
