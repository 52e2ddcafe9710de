/*
 * Fills one line with a name and a plain decimal count, skipping a text widget that is unset.
 */
#include "scenes/home/shared/present/ReceivedPresentItem.h"

namespace Brevant::UI::PresentBox {

void ReceivedPresentItem::SetText(const std::string& itemName, std::uint64_t itemCount) {
    if (itemText) {
        itemText->SetText(itemName);
    }
    if (countText) {
        countText->SetText(std::to_string(itemCount));
    }
}

}  // namespace Brevant::UI::PresentBox
