#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the social-network link, after the own profile's: in Home, with nothing over it, the
// header's menu opens the own profile ("home social link"), whose link button opens the link offer; its
// link button signs in through the headless browser against the social network the run speaks to, and
// the choice that follows is answered public; the two dialogs of the outcome are closed ("home social
// link chosen", "home social link done"); the profile, now linked ("home social linked"), opens the link's
// settings, which are switched to private and closed ("home social private"); the profile and the menu are
// closed, which leaves it in Home. A sign-in that does not end in time is given up, and said so.
class HeadlessSocialLink {
public:
    // How long the sign-in may take before the visit gives up.
    static constexpr std::chrono::seconds SignInPatience{60};

    HeadlessSocialLink();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home or has
    // given up.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { home, menu, profile, offer, choice, chosen, told, linked, settings, privately, closing, menuClose, back, done };

    bool signInLate();

    Stage stage = Stage::home;
    HeadlessVisit visit;
    std::optional<std::chrono::steady_clock::time_point> signInSince;
};

}  // namespace Brevant::Support
