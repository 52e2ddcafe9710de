#pragma once

#include <functional>

namespace Brevant::Scenes::Home {

// Today's daily missions: onReceive hears the presents a received reward added, onFinish whether every
// mission is cleared.
class UIPopupDailyMissionController {
public:
    static void Create(std::function<void(int plusNum)> onReceive, std::function<void(bool isClear)> onFinish);
};

}  // namespace Brevant::Scenes::Home
