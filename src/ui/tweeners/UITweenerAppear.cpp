/*
 * Scales an object up from nothing while another part is hidden, then shows that part and reports
 * the finish. The scaling and the wait are started together and run side by side; the end is timed
 * by the wait and not by the tween.
 */
#include "ui/tweeners/UITweenerAppear.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ActionExtension.h"
#include "framework/base/Coroutines.h"
#include "ui/tweeners/TweenerMotion.h"

namespace Brevant::UI {

void UITweenerAppear::Appear(Engine::SceneObject* scaleTarget, Engine::SceneObject* hidden,
                             std::function<void()> onFinish) {
    IsTweening = true;
    TweenerMotion::Hide(hidden);
    // Set before the tween starts, as ScaleTo is given just the end value and grows from the
    // current scale.
    scaleTarget->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::ScaleTo(scaleTarget, {1.0f, 1.0f, 1.0f},
                            TweenerMotion::Local(data.ScaleDuration, Engine::Ease::OutElastic));
    Engine::Ref<UITweenerAppear> self(this);
    Engine::Ref<Engine::SceneObject> part(hidden);
    // With the default record the finish comes 1.2 + 0.3 = 1.5 seconds after the call.
    Core::Utility::Coroutines::Run::WaitSecond(this, data.ScaleDuration + data.AfterScaleWaitTime,
                                               [self, part, onFinish = std::move(onFinish)] {
                                                   // The flag is cleared before the callback, so that a
                                                   // callback which starts another Appear leaves it
                                                   // set.
                                                   if (self) {
                                                       self->IsTweening = false;
                                                   }
                                                   TweenerMotion::Show(part.Get());
                                                   Extensions::ActionExtension::SafeCall(onFinish);
                                               });
}

void UITweenerAppear::OnDisable() {
    IsTweening = false;
}

}  // namespace Brevant::UI
