#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::BrightwingShop {

// Where the player stands on the collection rewards: the reward the server names next and the number of
// collected cards. The server decides what is paid; this only tells the badge, which popup the reward
// button opens and what the next popup shows.
class CollectionRewardProgress {
public:
    using CollectionRewardMst = Data::TypeMap::MasterData::CollectionRewardMst;

    // What the popups show of a reward: the first reward line of its reward id.
    struct RewardItem {
        std::int32_t ItemId = 0;
        std::int32_t ItemNum = 0;
    };
    // The next popup's data: the count now and how many more the reward needs, or that none is left.
    struct NextData {
        std::int32_t CollectionNumNow = 0;
        std::int32_t CollectionNext = 0;
        RewardItem item;
        bool isRewardMax = false;
    };

    // The reward row of an id; none when no reward is left or the table has no such row.
    static std::shared_ptr<CollectionRewardMst> RewardOf(std::int32_t collectionRewardMstId);
    // Whether the collected count reaches the reward (the badge, and the get popup in place of the next).
    static bool IsReceivable(const CollectionRewardMst* reward, std::size_t haveCount);
    static RewardItem ItemOf(const CollectionRewardMst& reward);
    static NextData NextOf(const CollectionRewardMst* reward, std::size_t haveCount);
};

}  // namespace Brevant::Scenes::BrightwingShop
