#pragma once

#include <functional>

#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant::Scenes::Home {

// The reward of a finished event's ranking.
class UIPopupEventRankingRewardController {
public:
    static void Create(const Data::TypeMap::Basic::Everytime::EventRankingData& ranking,
                       std::function<void()> onClose);
};

}  // namespace Brevant::Scenes::Home
