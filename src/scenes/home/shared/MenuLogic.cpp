/*
 * Turns the flags that the menu's handlers set before closing its frame into the scene to open
 * next.
 */
#include "scenes/home/shared/MenuLogic.h"

namespace Brevant::UI {

std::optional<MenuLogic::Level> MenuLogic::AfterClose(bool isChangeTitle, bool isTicketExchange) {
    if (isChangeTitle) {
        return Level::Title;
    }
    if (isTicketExchange) {
        return Level::TicketExchange;
    }
    return std::nullopt;
}

}  // namespace Brevant::UI
