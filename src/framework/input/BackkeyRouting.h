#pragma once

#include <functional>
#include <string>

namespace Brevant::Core::Scene {

// The steps of the back-key routines that scene and page controllers share. `owner` names the
// controller in the diagnostics.
class BackkeyRouting {
public:
    // A switch runs, the curtain is closed, the server is being waited for, the busy sign shows, or
    // back-key handling is switched off.
    static bool IsHeldByScreen();
    // A popup is opening or closing.
    static bool IsHeldByPopupAnimation(const std::string& owner);
    // Offers the key to the front-most back-key button; onBackKey runs when no button takes it.
    static void OfferToButtons(const std::string& owner, const std::function<void()>& onBackKey);
};

}  // namespace Brevant::Core::Scene
