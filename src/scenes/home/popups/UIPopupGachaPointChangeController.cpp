/*
 * Shows the items that were given in exchange for draw points. Open copies the template, has the
 * view build its rows, and opens a close-only frame without a fanfare, while the log receives the
 * same items as text.
 */
#include "scenes/home/popups/UIPopupGachaPointChangeController.h"

#include <utility>

#include "foundation/text/CompositeFormat.h"
#include "scenes/home/popups/HomeNoticeFrame.h"

namespace Brevant::Scenes::Home {

UIPopupGachaPointChangeController* UIPopupGachaPointChangeController::Open(const std::string& pointName,
                                                                           const std::vector<Item>& items,
                                                                           std::function<void()> onClose) {
    auto* popup = HomeNoticeFrame::Copy<UIPopupGachaPointChangeController>(
        PrefabPath, &UIPopupGachaPointChangeController::view, onClose);
    if (!popup) {
        return nullptr;
    }
    popup->view->SetUI(items);
    auto frame = HomeNoticeFrame::Over(*popup->GetSceneObject(),
                                       Solvane::CompositeFormat::Format(TitleFormat, pointName),
                                       UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly, onClose, false);
    // For points named Spring with 3 Ticket and 10 Coin the log text is "the exchange of Spring: 3
    // Ticket 10 Coin"; with no items it ends at the colon.
    std::string what = "the exchange of " + pointName + ":";
    for (const Item& item : items) {
        what += " " + std::to_string(item.ItemNum) + " " + item.ItemName;
    }
    // After a refusal the contents are destroyed and onClose has run, so popup must not be handed
    // out.
    if (!HomeNoticeFrame::Open(std::move(frame), what, onClose)) {
        return nullptr;
    }
    return popup;
}

}  // namespace Brevant::Scenes::Home
