#pragma once

#include <functional>

#include "services/basic/BasicDataRecords.h"

namespace Brevant::Scenes::Home {

// The thanks for the player's member lent as a helper: how often, and the gold it earned.
class UIPopupHelperRewardController {
public:
    static void Create(const Data::TypeMap::Basic::HelperThanks& helperThanks, std::function<void()> onClose);
};

}  // namespace Brevant::Scenes::Home
