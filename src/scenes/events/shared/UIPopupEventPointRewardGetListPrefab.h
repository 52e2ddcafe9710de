#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Scenes::PreGame::Event::Tower {

// A row of the tower's point reward popup. So far the record of one reward a play reached; the row
// itself comes with the tower page.
class UIPopupEventPointRewardGetListPrefab {
public:
    struct ClassData {
        std::int32_t EventPoint = 0;  // the threshold reached
        std::int32_t RewardItemNum = 0;
        std::int32_t RewardItemId = 0;  // item rewards
        bool isCard = false;
        std::int32_t RewardCardId = 0;  // card rewards
        std::string EvenItemName;       // item rewards; empty otherwise
        bool IsGet = false;
    };
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
