#pragma once

#include <cstdint>

#include "scenes/home/loginbonus/LoginBonusRewardData.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Home {

// The sheet's count of days and the day it stands at today.
class ScrollableLoginBonusLogic : public UI::UITouchCheck::Context {
public:
    void Set(const LoginBonusRewardData& data) {
        loginBonusCount = static_cast<std::int32_t>(data.rewardList.size());
        serialMax = loginBonusCount;
        serialNo = data.todaysSerial;
    }

    std::int32_t loginBonusCount = 0;
    std::int32_t serialMax = 0;
    std::int32_t serialNo = 0;
};

}  // namespace Brevant::Scenes::Home
