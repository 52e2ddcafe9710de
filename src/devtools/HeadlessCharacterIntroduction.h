#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Support {

// A tour's visit of the character introduction, once a run, after Home's back key: from Home with its
// start-up popups through and nothing over it, it goes where the main menu's character introduction
// goes (the menu's popup is still to come: the switch its button makes), waits while the tour takes the
// scene ("whats starlume"), taps the first group's info button, waits while the tour takes the member
// popup ("whats starlume member"), taps a character of the popup's second row, closes the popup and taps
// the back button, which returns to Home.
class HeadlessCharacterIntroduction {
public:
    // Frames given to a tap before it is made again, and to a screen before it is acted on.
    static constexpr std::int64_t SettleFrames = 45;

    // Whether the step acted this frame or holds the player's taps; false before Home is ready for it and
    // once it is back in Home. tourHolds is the tour's answer for a screen: whether it still waits to
    // take it.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    // Back in Home from the visit.
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, scene, popup, character, close, back, done };

    bool leave();
    // Taps the button once the stage has settled and the tour has taken `screen`; the stage moves on to
    // `next` once `landed` answers true, and the tap is made again when it did not land.
    bool tapWhenTaken(const UI::UIButton* button, const char* screen, const std::function<bool(const std::string&)>& tourHolds,
                      const std::function<bool()>& landed, Stage next);

    Stage stage = Stage::leave;
    std::int64_t frames = 0;
    bool tapped = false;
    // The name the popup opened at, which a tapped character replaces.
    std::string firstShown;
    std::optional<Engine::Vec2> finger;
};

}  // namespace Brevant::Support
