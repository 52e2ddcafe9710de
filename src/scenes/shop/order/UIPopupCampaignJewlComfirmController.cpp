/*
 * Asks a yes-or-no question before a campaign pack is bought and runs the given callback at most
 * once, on Yes only.
 */
#include "scenes/shop/order/UIPopupCampaignJewlComfirmController.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "scenes/shop/order/ShopPopupFrame.h"

namespace Brevant::UI::Shop {

UIPopupCampaignJewlComfirmController* UIPopupCampaignJewlComfirmController::Create(std::function<void()> onYes) {
    auto* popup = Scenes::Shop::ShopPopupFrame::OpenYesNo<UIPopupCampaignJewlComfirmController>(
        PrefabPath, TitleKey, &UIPopupCampaignJewlComfirmController::OnYesClick,
        &UIPopupCampaignJewlComfirmController::OnCloseClick);
    if (popup) {
        // Set only once the popup is framed; when opening fails, the callback is discarded and
        // null is returned.
        popup->onYes = std::move(onYes);
    }
    return popup;
}

void UIPopupCampaignJewlComfirmController::OnYesClick() {
    Extensions::ActionExtension::SafeCall(std::exchange(onYes, nullptr));
}

void UIPopupCampaignJewlComfirmController::OnCloseClick() {
    // Closing discards the callback, so a Yes that arrives afterwards has nothing to run.
    onYes = nullptr;
}

void UIPopupCampaignJewlComfirmController::OnDestroy() {
    onYes = nullptr;
}

}  // namespace Brevant::UI::Shop
