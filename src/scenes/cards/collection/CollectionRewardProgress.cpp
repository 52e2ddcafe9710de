#include "scenes/cards/collection/CollectionRewardProgress.h"

#include "services/collection/CollectionBookMessages.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::BrightwingShop {

using Core::Manager::MasterDBManager;
using Data::TypeMap::MasterData::CollectionRewardMstTable;
using Data::TypeMap::MasterData::RewardMst;
using Data::TypeMap::MasterData::RewardMstTable;

std::shared_ptr<CollectionRewardProgress::CollectionRewardMst> CollectionRewardProgress::RewardOf(
    std::int32_t collectionRewardMstId) {
    if (collectionRewardMstId == Data::TypeMap::CollectionBook::NoRewardLeft) {
        return nullptr;
    }
    return MasterDBManager::Instance().Get<CollectionRewardMstTable>().GetSingleData(collectionRewardMstId);
}

bool CollectionRewardProgress::IsReceivable(const CollectionRewardMst* reward, std::size_t haveCount) {
    return reward != nullptr && reward->targetCount >= 0 &&
           haveCount >= static_cast<std::size_t>(reward->targetCount);
}

CollectionRewardProgress::RewardItem CollectionRewardProgress::ItemOf(const CollectionRewardMst& reward) {
    const std::int32_t rewardId = reward.rewardId;
    const auto line = MasterDBManager::Instance().Get<RewardMstTable>().GetSingleData(
        [rewardId](const RewardMst& row) { return row.rewardId == rewardId; });
    return line ? RewardItem{line->itemMstId, line->num} : RewardItem{};
}

CollectionRewardProgress::NextData CollectionRewardProgress::NextOf(const CollectionRewardMst* reward,
                                                                    std::size_t haveCount) {
    if (reward == nullptr) {
        NextData allReceived;
        allReceived.isRewardMax = true;
        return allReceived;
    }
    const auto have = static_cast<std::int32_t>(haveCount);
    return NextData{have, reward->targetCount - have, ItemOf(*reward), false};
}

}  // namespace Brevant::Scenes::BrightwingShop
