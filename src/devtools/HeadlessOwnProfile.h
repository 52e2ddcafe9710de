#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the player's own profile, after the member panel: in Home, with nothing over it, the
// header's menu button opens the menu, whose profile entry opens the own profile ("home own profile");
// the name field is tapped and a character typed after the name, which the server takes; the title
// change opens the title grid with its new marks and locks; the second title, owned and new, is picked
// ("home title picked") and decided; the dialog of the change is closed, the profile renamed and with
// its new title is taken ("home own profile changed") and closed, then the menu, which leaves it in Home.
class HeadlessOwnProfile {
public:
    // What the visit types after the name.
    static constexpr const char* Typed = "2";

    HeadlessOwnProfile();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { home, menu, profile, name, renamed, grid, picked, changed, closing, menuClose, back, done };

    bool closeFront(const char* screen, const std::function<bool(const std::string&)>& tourHolds,
                    const std::function<bool()>& landed, Stage next);

    Stage stage = Stage::home;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
