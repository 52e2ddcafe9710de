#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Brevant::App::PreGame {
class ScenePreGameController;
}

namespace Brevant::Support {

// The stand-in player's way to its lent member through the pre-game's helper list and its filter, once each
// visit of the pre-game, before the start: in the start menu, with nothing over it, it taps the helper slot,
// then the list's filter button, switches off one character (the first that is not the drawn lent member's,
// so the list keeps a member to pick), decides, and taps the member of the list's first row, which closes
// the list with that helper chosen. The tour takes the start menu, the list and the filter before each act
// on them. A step
// the screen does not answer within WaitFrames is given up, logged, and the player goes on to the start.
class HeadlessHelperList {
public:
    // Frames a popup is given to come in, or to go, before the step is given up.
    static constexpr std::int64_t WaitFrames = 600;
    // Frames the start menu stands with nothing over it before the slot is tapped: the first-view notices
    // the challenge opens come in meanwhile.
    static constexpr std::int64_t SettleFrames = 60;
    // Frames after a tap before the next: what it opened or changed has been laid out by then.
    static constexpr std::int64_t TapFrames = 20;

    // Whether the step acted this frame or holds the player's taps; false while a popup it did not open
    // wants the player, and once the way is done. tourHolds is the tour's answer for a screen, in the
    // player's words: whether it still waits to take it. The start menu is taken as "pre-game start menu".
    bool Step(const std::function<bool(const std::string&)>& tourHolds);

private:
    enum class Stage { open, list, filter, decide, pick, closing, done };

    using TourHolds = std::function<bool(const std::string&)>;

    bool open(App::PreGame::ScenePreGameController& preGame, const TourHolds& tourHolds);
    bool filter(const TourHolds& tourHolds);
    bool change(const TourHolds& tourHolds);
    bool decide();
    bool pick();
    bool closing(App::PreGame::ScenePreGameController& preGame);
    bool tap(Engine::Vec2 at, const std::string& what, Stage next);
    // Waits on in the stage; false, the way given up, once it has waited too long.
    bool wait(const std::string& forWhat);

    Engine::Ref<App::PreGame::ScenePreGameController> visited;
    Stage stage = Stage::open;
    std::int64_t frames = 0;
    bool fingerDown = false;
    Engine::Vec2 finger;
};

}  // namespace Brevant::Support
