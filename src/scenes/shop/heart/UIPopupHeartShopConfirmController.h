#pragma once

#include <cstdint>
#include <functional>

#include "scenes/shop/heart/UIPopupHeartShopConfirmModel.h"
#include "scenes/shop/heart/UIPopupHeartShopConfirmView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::HeartShop {

class ScrollListItemHeartShop;

// The confirmation of one offer's exchange in a yes/no frame: Yes holds the frame while the exchange
// runs and lets it close once its message has been closed, after OnPurchased; No closes it with nothing
// sent. Its buttons open the jewel history and the transaction terms.
class UIPopupHeartShopConfirmController
    : public UI::UIController<UIPopupHeartShopConfirmModel, UIPopupHeartShopConfirmView> {
public:
    using Action = std::function<void()>;

    static constexpr const char* PrefabPath = "HeartShop/UIPopUpHeartShopConfirmation";
    static constexpr const char* TitleKey = "Shop_0009";

    // None, with a warning, when the template is not registered or cannot be framed.
    static UIPopupHeartShopConfirmController* Open(const ScrollListItemHeartShop& item, Action OnPurchased);

    void OnGoldHistoryButtonCliked();
    void OnTransactionTermsButtonClicked();

    std::int32_t ItemTag() const { return itemTag; }

protected:
    void OnDestroy() override;

private:
    std::int32_t itemTag = 0;
    Action onPurchased;
};

}  // namespace Brevant::Scenes::HeartShop
