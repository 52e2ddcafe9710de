#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/OpacityGroup.h"

namespace Brevant::Core::Scene {

// One logo page of the boot screen: it fades in, stays, fades out and then reports its end once. All
// three times are in game time.
class PageSceneBootView : public Engine::Component {
public:
    static constexpr float AlphaZero = 0.0f;
    static constexpr float AlphaOne = 1.0f;

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    float fadeInTime = 0.0f;
    float displayTime = 0.0f;
    float fadeOutTime = 0.0f;
    std::function<void()> onEnd;

    // Shows the page from the start of its fade-in; endAction runs when it has ended.
    void Disp(std::function<void()> endAction);
    // Ends the page at once, for its skip control.
    void OnSkip() { dispEnd(); }

protected:
    void OnDestroy() override { onEnd = nullptr; }

private:
    void setAlpha(float alpha);
    void setFade(float from, float to, float time);
    Engine::Routine fadeIn();
    Engine::Routine display();
    Engine::Routine fadeOut();
    void dispEnd();
};

}  // namespace Brevant::Core::Scene
