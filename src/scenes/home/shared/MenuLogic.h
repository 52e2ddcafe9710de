#pragma once

#include <optional>

#include "framework/navigation/SceneSwitch.h"

namespace Brevant::UI {

// What the main menu decides without a screen: which entries it offers and where the player goes once
// its frame has closed.
class MenuLogic {
public:
    using Level = Core::Scene::SceneSwitch::SceneLevel;

    // The serial-code entry is offered only while a serial-code campaign runs.
    static bool ShowsSerialCode(bool isHoldingSerialCode) { return isHoldingSerialCode; }
    // Back to the title wins over the ticket exchange; none stays where the menu was opened.
    static std::optional<Level> AfterClose(bool isChangeTitle, bool isTicketExchange);
};

}  // namespace Brevant::UI
