#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the cheering-boost list, after the own profile: in Home, with nothing over it, the
// boost button opens the explanation of a device's first press ("home cheering explanation"), whose close
// opens the list ("home cheering boost list"); the list is taken and closed, which leaves it in Home.
class HeadlessBoostList {
public:
    HeadlessBoostList();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, explanation, list, back, done };

    Stage stage = Stage::leave;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
