/*
 * Takes the player from Home into a play with one injected finger: it opens the mission wheel,
 * drags it, lets it come to rest and taps a cell. At most one touch event goes out in a Step call,
 * so a tap is a press in one call and a lift in the next. The stage, the frame count and the
 * finger's position carry over between calls, and a different Home controller sends the stage back
 * to open.
 */
#include "devtools/HeadlessMissionWheel.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The step's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kWheelFinger = 3;

using Scenes::Home::PageHomeMissionListPrefab;
using Scenes::Home::PageMainSceneHomeMissionView;

std::optional<Engine::Vec2> buttonAt(Engine::Transform* transform) {
    const auto* button = transform ? transform->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

bool takesTap(const PageHomeMissionListPrefab& cell) {
    return cell.Data().isOpen && !cell.Data().isLock;
}

// The cell at the reading place when it takes a tap, else the first open one a finger reaches.
const PageHomeMissionListPrefab* cellToTap(const PageMainSceneHomeMissionView& wheel) {
    // Keeps the fallback while the loop looks on. With A open off the reading place, B locked at
    // it and C open off it, B is skipped and A is returned; were B open and in reach, it would be
    // returned instead of A.
    const PageHomeMissionListPrefab* any = nullptr;
    for (const auto& cell : wheel.ListPrefab()) {
        // Each cell returned has just given a point for its button, which the tap stage relies on
        // when it dereferences buttonAt in the same call.
        if (!cell || !takesTap(*cell) || !buttonAt(cell->transRotate.Get())) {
            continue;
        }
        if (cell->Angle() <= cell->fCenterSetRange) {
            return cell.Get();
        }
        any = any ? any : cell.Get();
    }
    return any;
}

// Where a drag across the wheel starts: on a cell, which leaves the drag to the wheel.
std::optional<Engine::Vec2> onTheWheel(const PageMainSceneHomeMissionView& wheel) {
    for (const auto& cell : wheel.ListPrefab()) {
        if (const std::optional<Engine::Vec2> at = cell ? buttonAt(cell->transRotate.Get()) : std::nullopt) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

bool HeadlessMissionWheel::swipe(const PageMainSceneHomeMissionView& wheel) {
    if (!fingerDown) {
        const std::optional<Engine::Vec2> at = onTheWheel(wheel);
        if (!at) {
            return false;
        }
        Engine::Log::Info("The headless player turns the mission wheel");
        frames = 0;
        return touch(*at);
    }
    // Step has raised frames to 1 by the first move, so there are eight moves of -40 pixels: a
    // press at x 600 is dragged to 280, and the ninth call lifts it there.
    if (frames <= SwipeFrames) {
        finger.x += SwipeStep;
        Engine::Input::InjectTouchMove(kWheelFinger, finger.x, finger.y);
        return true;
    }
    Engine::Input::InjectTouchUp(kWheelFinger, finger.x, finger.y);
    fingerDown = false;
    stage = Stage::settle;
    frames = 0;
    return true;
}

bool HeadlessMissionWheel::touch(Engine::Vec2 at) {
    Engine::Input::InjectTouchDown(kWheelFinger, at.x, at.y);
    fingerDown = true;
    finger = at;
    return true;
}

bool HeadlessMissionWheel::Step(const std::function<bool(const std::string&)>& tourHolds) {
    auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    if (!home || Core::Manager::ScreenTransitionManager::IsSwitching() || !home->pageController ||
        !home->pageController->viewMission) {
        return false;
    }
    if (home != visited.Get()) {
        visited = home;
        stage = Stage::open;
    }
    PageMainSceneHomeMissionView& wheel = *home->pageController->viewMission;
    // Lifts the finger that open or tap put down a call earlier. The swipe is left out because its
    // finger has to stay down across calls. Returning ahead of the count keeps the lift's own call
    // out of the settling frames.
    if (fingerDown && stage != Stage::swipe) {
        Engine::Input::InjectTouchUp(kWheelFinger, finger.x, finger.y);
        fingerDown = false;
        return true;
    }
    ++frames;
    switch (stage) {
        case Stage::open: {
            // The back key comes on once the start-up popups are through and nothing lies over Home.
            if (!home->IsChainEnded() || !home->IsEnableBackToTitle()) {
                return false;
            }
            const std::optional<Engine::Vec2> at = buttonAt(wheel.GetTransform()->Find("Open"));
            if (!at) {
                return false;
            }
            Engine::Log::Info("The headless player opens the mission wheel");
            stage = Stage::opening;
            frames = 0;
            return touch(*at);
        }
        case Stage::opening:
            // The count began at the press, so the wheel is asked whether it opened only after 45
            // counted calls; asking sooner could take a slide still to come for a refused tap.
            if (frames < SettleFrames) {
                return true;
            }
            // A tap the button refused (a request was out, say) is made again.
            stage = wheel.IsOpening() ? Stage::swipe : Stage::open;
            frames = 0;
            return true;
        case Stage::swipe:
            return swipe(wheel);
        case Stage::settle:
            // The tour is asked only once the wheel has stopped centering and 45 frames have
            // passed since the lift, so its picture shows the wheel at rest.
            if (wheel.IsCentering() || frames < SettleFrames || tourHolds("home wheel")) {
                return true;
            }
            stage = Stage::tap;
            return true;
        case Stage::tap: {
            const PageHomeMissionListPrefab* cell = cellToTap(wheel);
            // Without a cell to tap the frame goes back to the player, but the stage stays at tap
            // and looks again on the next call.
            if (!cell) {
                return false;
            }
            Engine::Log::Info("The headless player turned the mission wheel to " + cell->Data().Title +
                              " and taps it");
            // The finger is still down when the stage becomes done: the next Step lifts it through
            // the check near the top, and later calls in the same Home answer false.
            stage = Stage::done;
            return touch(*buttonAt(cell->transRotate.Get()));
        }
        case Stage::done:
            return false;
    }
    return false;
}

}  // namespace Brevant::Support
