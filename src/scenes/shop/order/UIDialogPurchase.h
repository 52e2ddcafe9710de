#pragma once

#include <cstdint>
#include <functional>

#include "scenes/shop/order/UIDialogPurchaseView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::Dialog {

// The jewels a purchase brought, before and after, each with thousands separators; its close runs OnEnd.
class UIDialogPurchase : public UIController<UITouchCheck::Context, UIDialogPurchaseView> {
public:
    static constexpr const char* PrefabPath = "Shop/PopUpShopSmall2";

    // None, with a warning, when the template is not registered or cannot be framed.
    static UIDialogPurchase* Open(std::uint64_t prevCharge, std::uint64_t nextCharge, std::uint64_t prevFree,
                                  std::uint64_t nextFree, bool hasBonus, std::function<void()> OnEnd);

    void OnCloseClick();

    std::function<void()> OnEnd;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI::Dialog
