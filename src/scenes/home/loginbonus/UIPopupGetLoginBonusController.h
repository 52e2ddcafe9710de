#pragma once

#include <cstdint>
#include <functional>

#include "scenes/home/loginbonus/UIPopupGetLoginBonusView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Home {

// Today's login reward, in a close-only frame titled after the campaign's display type.
class UIPopupGetLoginBonusController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupGetLoginBonusView> {
public:
    static constexpr const char* PrefabPath = "LoginBonus/PopUpLoginBonus";
    static constexpr const char* TitleLabel = "UIPopup_0011_{0:0000}";

    // The frame's close runs onClosed. None when its template is missing, and onClosed runs at once: the
    // sheet under it must not wait for a popup that never comes.
    static UIPopupGetLoginBonusController* Open(const Data::TypeMap::MasterData::LoginBonusRewardMst& reward,
                                                std::int32_t displayType, std::function<void()> onClosed);
};

}  // namespace Brevant::Scenes::Home
