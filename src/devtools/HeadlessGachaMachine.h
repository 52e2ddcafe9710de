#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/GachaDirector.h"
#include "scenes/draws/shared/direction/PasteliaGachaDirector.h"
#include "scenes/draws/shared/direction/PointGachaDirector.h"

namespace Brevant::Support {

// The stand-in player's hand on a draw's machine. The machines carry no touch area of their own, so it
// works them through the handlers a player's touch reaches: it pulls the lever down a little each frame
// (GachaHandle::OnDrag), presses the point machine's play (OnClickGacha) and ends the wheel machine as
// its skip would. While a machine is on show it holds the player's other taps, so that nothing behind
// the machine is pressed before it has ended. Kept in its header: the devtools' batches stay as they are.
class HeadlessGachaMachine {
public:
    // The lever's pull a frame, in screen pixels downwards: the lever is past its mark after some twenty.
    static constexpr float PullStep = 12.0f;

    // Whether a machine is on show: it acted on it this frame or waits for its end.
    bool Step() {
        if (auto* lever = onShow<Scenes::Gacha::GachaDirector>()) {
            if (auto* handle = lever->gachaTrigger.Get(); handle && handle->IsControllable() && handle->IsRunning()) {
                once("The headless player pulls the draw machine's lever");
                handle->OnDrag({0.0f, -PullStep});
            }
            return true;
        }
        if (auto* point = onShow<Scenes::Gacha::PointGachaDirector>()) {
            if (!pressed && controllable(*point)) {
                once("The headless player presses the point machine's play");
                point->OnClickGacha();
            }
            return true;
        }
        if (auto* wheel = onShow<Scenes::Gacha::PasteliaGachaDirector>()) {
            if (!pressed && controllable(*wheel)) {
                once("The headless player skips the wheel machine");
                wheel->OnSkip(nullptr);
            }
            return true;
        }
        pressed = false;
        return false;
    }

private:
    template <class Director>
    static Director* onShow() {
        const auto found = Engine::SceneObject::FindComponentsOfType<Director>();
        return found.empty() ? nullptr : found.front();
    }
    template <class Director>
    static bool controllable(const Director& director) {
        const auto* trigger = director.gachaTrigger.Get();
        return trigger && trigger->IsControllable();
    }
    void once(const char* what) {
        if (!pressed) Engine::Log::Info(what);
        pressed = true;
    }

    bool pressed = false;
};

}  // namespace Brevant::Support
