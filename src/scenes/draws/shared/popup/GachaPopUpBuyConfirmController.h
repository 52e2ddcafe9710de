#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/defines/GameDefine.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmView.h"
#include "scenes/draws/shared/popup/IGachaPrice.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Gacha::Popup {

// The question before a play paid with gold, a ticket, medals or draw points: what one play needs,
// what the player holds, Yes only when it is enough. The caller's actions run once the popup has closed.
class GachaPopUpBuyConfirmController
    : public UI::UIController<UI::UITouchCheck::Context, GachaPopUpBuyConfirmView> {
public:
    static constexpr const char* PrefabPath = "Gacha/PopUpConfirm";
    static constexpr std::int32_t RequireTicketNum = 1;  // tickets one play takes
    using Action = std::function<void()>;
    using GachaType = Define::GameDefine::GachaType;

    // None for jewels (their popup is GachaPopUpBuyConfirmJewelController) and other kinds, and when the
    // template cannot be used.
    static GachaPopUpBuyConfirmController* Open(const IGachaPrice& price, GachaType type, Action onCancel,
                                                Action onOK);

    // A draw-point play's amounts, its point name and its icon, over what Open filled in.
    void setPointUI(std::int32_t price, std::int32_t held, const std::string& pointName, std::int32_t iconItemId);

private:
    void fill(const IGachaPrice& price, GachaType type);
};

}  // namespace Brevant::Scenes::Gacha::Popup
