#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Home {

// The login bonus's object templates, laid out for the reference portrait screen: the sheet, which Home's
// own set ("Home/LoginBonus") holds, and the "LoginBonus/..." set of its day cell and today's reward popup.
class LoginBonusTemplates {
public:
    static constexpr const char* Directory = "LoginBonus";
    static constexpr const char* DayLabel = "LoginBonus_Day";
    static constexpr const char* CountLabel = "LoginBonus_Count";
    static constexpr const char* GotLabel = "LoginBonus_Got";
    static constexpr const char* NormalLabel = "LoginBonus_Normal";
    static constexpr const char* SkipLabel = "LoginBonus_Skip";
    static constexpr const char* ShareLabel = "LoginBonus_Share";
    static constexpr const char* CloseLabel = "LoginBonus_Close";
    // Paths below the sheet's root.
    static constexpr const char* ClosePath = "Frame/Close";
    static constexpr const char* SkipPath = "Frame/Skip";
    static constexpr const char* SharePath = "Frame/Share";
    // The received animation's length and the time of its event that opens the popup.
    static constexpr float GotSeconds = 0.6f;
    static constexpr float ShowPopupAt = 0.5f;

    static std::shared_ptr<Engine::Asset> Sheet();
    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Home
