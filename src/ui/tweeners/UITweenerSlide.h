#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/tweeners/DataHolderSlide.h"

namespace Engine {
class OpacityGroup;
class SceneObject;
}  // namespace Engine

namespace Brevant::UI {

// A panel slides in from the right while it fades in, and out to the left while it fades out. Each
// motion reports its end after its own wait, on game time on this component; IsTweening holds from the
// call until then, and is cleared too when the tweener goes inactive during the wait, as the end never
// comes then.
class UITweenerSlide : public Engine::Component {
public:
    using OnFinish = std::function<void()>;

    void SlideIn(Engine::OpacityGroup* group, OnFinish onFinish);
    void SlideOut(Engine::OpacityGroup* group, OnFinish onFinish);
    // The hidden part is off during the slide-in and on again before the finish.
    void DefaultSlideIn(Engine::OpacityGroup* group, Engine::SceneObject* hidden, OnFinish onFinish);
    void HideSlideOut(Engine::OpacityGroup* group, Engine::SceneObject* hidden, OnFinish onFinish);
    // HideSlideOut after the record's delay.
    void DefaultSlideOut(Engine::OpacityGroup* group, Engine::SceneObject* hidden, OnFinish onFinish);

    bool IsTweening = false;
    float DurationSlideInWithWait() const { return data.DurationSlideInWithWait; }

    DataHolderSlide data;
    Engine::Ref<Engine::OpacityGroup> canvas;

protected:
    void OnDisable() override;

private:
    void slide(Engine::OpacityGroup* group, float offsetX, float seconds, bool in);
    void finishAfter(float seconds, OnFinish onFinish);
};

}  // namespace Brevant::UI
