#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Brevant::Scenes::Home {
class PageMainSceneHomeMissionView;
class SceneHomeController;
}  // namespace Brevant::Scenes::Home

namespace Brevant::Support {

// The stand-in player's way from Home to a play through the mission wheel, once each visit of Home: once
// Home's start-up popups are through it taps the wheel's open button, draws a finger sideways across the
// open wheel, waits while the wheel snaps to a cell place and the tour takes it ("home wheel"), and taps
// the cell at the reading place, or another open cell when that one is closed.
class HeadlessMissionWheel {
public:
    static constexpr int SwipeFrames = 8;
    // Screen pixels a frame, to the left: the wheel turns on along the list.
    static constexpr float SwipeStep = -40.0f;
    // Frames given to the slide and to the snap before going on.
    static constexpr std::int64_t SettleFrames = 45;

    // Whether the step acted this frame or holds the player's taps; false while a popup over Home wants the
    // player and once the cell is tapped. tourHolds is the tour's answer for a screen: whether it still
    // waits to take it.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);

private:
    enum class Stage { open, opening, swipe, settle, tap, done };

    bool touch(Engine::Vec2 at);
    bool swipe(const Scenes::Home::PageMainSceneHomeMissionView& wheel);

    Engine::Ref<Scenes::Home::SceneHomeController> visited;
    Stage stage = Stage::open;
    std::int64_t frames = 0;
    bool fingerDown = false;
    Engine::Vec2 finger;
};

}  // namespace Brevant::Support
