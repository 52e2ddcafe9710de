#include "services/calls/collection/CollectionRewardService.h"

#include <utility>

namespace Brevant::Data::Service::CollectionBook {

using TypeMap::CollectionBook::CollectionRewardDataReq;
using TypeMap::CollectionBook::CollectionRewardDataRes;

void CollectionRewardService::GetCollectionReward(std::int32_t rewardMasterId,
                                                  ServicePost::OnSuccess<CollectionRewardDataRes> onSuccess,
                                                  ServicePost::OnError<CollectionRewardDataRes> onError) {
    Core::Manager::NetworkManager::Post<CollectionRewardDataReq, CollectionRewardDataRes>(
        GetCollectionRewardUrl, CollectionRewardDataReq{.collectionRewardMstId = rewardMasterId},
        ServicePost::Answer<CollectionRewardDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CollectionBook
