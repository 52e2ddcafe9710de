#pragma once

#include <cstdint>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "framework/base/BaseSingletonComponent.h"
#include "ui/widgets/LoadingTumbleonController.h"

namespace Brevant::UI {

// The busy sign shown while the client waits. It comes on at once and goes off dispOffWaitSync frames
// after a hide, so that back-to-back waits do not make it flicker. It sits in the lower right corner or,
// while a play is prepared, in the centre. Without a root object there is no sign.
class LoadingSign : public Core::Manager::BaseSingletonComponent<LoadingSign> {
public:
    enum class DisplayMode { Default = 0, Center = 1 };

    static constexpr int SortingOrder = 0x6FFF;
    static constexpr const char* TumbleonState = "Base Layer.CharaAnim";

    // Once at start-up, on the sign made from its template.
    void Init();
    static void SetEnable(bool enable);
    static bool IsEnabled();
    static void SetEnableRaycaster(bool enable);
    static void SetMode(DisplayMode mode);
    // Shows the three small characters of these members and plays their animation from its start.
    static void DisplayTumbleon(std::int32_t left, std::int32_t center, std::int32_t right);
    static void HideTumbleon();

    DisplayMode Mode() const { return displayType; }
    void SetModeValue(DisplayMode mode);

    Engine::Ref<Engine::Canvas> canvas;
    int dispOffWaitSync = 0;
    Engine::Ref<Engine::StateAnimator> animator;
    Engine::Ref<Engine::LayoutRect> rectLoading;
    Engine::Ref<Engine::CanvasHitTest> raycaster;
    Engine::Ref<Engine::Canvas> tumbleonCanvas;
    Engine::Ref<Scenes::Loading::LoadingTumbleonController> tumbleonController;
    Engine::Ref<Engine::StateAnimator> tumbleonAnim;

private:
    void show();
    void hide();
    void setShown(bool show);
    void setTumbleonShown(bool show);
    static Engine::Routine hideAfterFrames(Engine::Ref<LoadingSign> sign);

    // Mirrors the canvas, so that a sign made without one still tells whether it is up.
    bool shown = false;
    DisplayMode displayType = DisplayMode::Default;
    Engine::Vec2 rectPosCache;
    Engine::RoutineHandle pendingHide;
};

}  // namespace Brevant::UI
