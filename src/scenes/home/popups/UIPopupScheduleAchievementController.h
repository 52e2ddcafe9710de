#pragma once

#include <functional>

namespace Brevant::Scenes::Home {

// The stages' schedule and the achievements.
class UIPopupScheduleAchievementController {
public:
    static void Open(std::function<void()> onFinish);
};

}  // namespace Brevant::Scenes::Home
