#pragma once

#include <functional>

#include "scenes/home/popups/UIPopupJewelPassGetView.h"
#include "services/basic/GetBasicDataEverytime.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Home {

// The jewels of the day's subscription-pass ticket. Its close waits for the player's jewel balance to be
// asked afresh, so that the header shows the jewels granted, and then the frame goes; a balance that
// cannot be had closes it all the same (logged), so that Home's chain goes on.
class UIPopupJewelPassGetController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupJewelPassGetView> {
public:
    static constexpr const char* PrefabPath = "Home/UIPopupJewelPassGet";
    static constexpr const char* TitleKey = "タンドレルパスポートボーナス";

    // None when it cannot be shown: onFinish has then run.
    static UIPopupJewelPassGetController* Open(
        const Data::TypeMap::Basic::Everytime::TundrelPassportRecord& pass, std::function<void()> onFinish);

    // Whether a close waits for the balance's answer.
    bool IsSyncing() const { return syncing; }

private:
    void syncThenClose(std::function<void()> proceed);

    bool syncing = false;
};

}  // namespace Brevant::Scenes::Home
