#include "scenes/home/popups/UIPopupGachaPointChangeController.h"

#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

void UIPopupGachaPointChangeController::Open(const std::string& pointName, const std::vector<Item>& items,
                                             std::function<void()> onClose) {
    std::string what = "the exchange of " + pointName + ":";
    for (const Item& item : items) {
        what += " " + std::to_string(item.ItemNum) + " " + item.ItemName;
    }
    ClosingAtOnce::Show(what, onClose);
}

}  // namespace Brevant::Scenes::Home
