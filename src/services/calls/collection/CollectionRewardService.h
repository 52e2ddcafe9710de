#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/collection/CollectionBookMessages.h"

namespace Brevant::Data::Service::CollectionBook {

// Receives one reward of the card collection book; the answer names the reward after it.
class CollectionRewardService {
public:
    // Without a leading slash, as the server lists it.
    static constexpr const char* GetCollectionRewardUrl = "api/collection_book/receive_collection_reward";

    static void GetCollectionReward(
        std::int32_t rewardMasterId,
        ServicePost::OnSuccess<TypeMap::CollectionBook::CollectionRewardDataRes> onSuccess,
        ServicePost::OnError<TypeMap::CollectionBook::CollectionRewardDataRes> onError);
};

}  // namespace Brevant::Data::Service::CollectionBook
