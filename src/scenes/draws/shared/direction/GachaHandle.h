#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "scenes/draws/shared/direction/IGachaTrigger.h"
#include "scenes/pregame/touch/TouchEventSender.h"

namespace Brevant::Scenes::Gacha {

// The lever of the member draw's machine. It follows the finger's downward drags with a smoothed
// speed, keeps moving after a flick while the speed decays, never springs back, and once pulled beyond
// its mark lets the machine play the result, once.
class GachaHandle : public Engine::Component, public IGachaTrigger {
public:
    static constexpr int HandleSpeedCountNum = 5;
    static constexpr const char* StartState = "GachaDirectionStart";

    Engine::Ref<Engine::StateAnimator> animator;
    // The lever counts as pulled beyond this normalised time of the start state.
    float animeBarDownFlamePosition = 0.9f;
    // Position gained per unit of speed and second.
    float handleDragScale = 0.002f;
    Engine::Ref<App::PreGame::TouchEventSender> touchEventSender;
    float handlePosition = 0.0f;
    // Speed lost per frame while the finger does not move.
    float speedDecRate = 30.0f;
    std::function<void()> onTriggered;
    // The downward movement of the last drag, 0 once a frame has taken it.
    float handleMoveY = 0.0f;

    // Listens to the drag area; the move action is not used, the animation shows the lever itself.
    void Initialize(std::function<void(float)> onMove, std::function<void()> onEndTrigger) override;
    void EnableTrigger() override;
    bool IsControllable() const override { return controllable_; }
    void SetControllable(bool controllable) override { controllable_ = controllable; }

    void OnDrag(Engine::Vec2 delta);
    // One frame of the lever's routine. A frame of no length is no frame: it neither samples a speed
    // (there is no rate per second to take) nor decays it.
    void Step(float frameSeconds);
    bool IsRunning() const { return running_; }
    float AverageSpeed() const { return average_; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void sample(float speed);

    std::array<float, HandleSpeedCountNum> samples_{};
    int writeIndex_ = 0;
    float average_ = 0.0f;
    bool running_ = false;
    bool controllable_ = false;
    Engine::Signal<Engine::Vec2>::ListenerId dragListener_{};
    bool listening_ = false;
};

}  // namespace Brevant::Scenes::Gacha
