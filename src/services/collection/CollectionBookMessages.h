#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/FavoriteCardData.h"
#include "storage/master/CardMasters.h"

namespace Brevant::Data::TypeMap::CollectionBook {

// The id the server gives as the next reward once every reward has been received.
inline constexpr std::int32_t NoRewardLeft = -1;

// Every card the player has ever owned, the reward to come and the favourite cards.
struct CollectionBookDataRecord {
    std::vector<std::int64_t> cardMstIdList;
    std::int32_t nextCollectionRewardMstId = 0;  // NoRewardLeft when all are received
    std::vector<Record::Profile::FavoriteCardData> favoriteCardList;

    SOLVANE_RECORD(CollectionBookDataRecord, cardMstIdList, nextCollectionRewardMstId, favoriteCardList)
};

struct CollectionBookDataRes : AppResBase {
    CollectionBookDataRecord getCollectionBookList;

    SOLVANE_RECORD(CollectionBookDataRes, getCollectionBookList)
};

struct CollectionRewardDataReq {
    std::int32_t collectionRewardMstId = 0;

    SOLVANE_RECORD(CollectionRewardDataReq, collectionRewardMstId)
};

struct ReceiveCollectionRewardRecord {
    std::int32_t nextCollectionRewardMstId = 0;  // NoRewardLeft when none is left

    // Whether the player, with this many cards collected, has already reached the next reward, so that
    // it is shown at once; next is its master row, none when the table lacks it. No reward left, a
    // reward without a row and one whose target is above the count all end the chain.
    bool ReachedNext(const MasterData::CollectionRewardMst* next, std::size_t collectedCount) const;

    SOLVANE_RECORD(ReceiveCollectionRewardRecord, nextCollectionRewardMstId)
};

struct CollectionRewardDataRes : AppResBase {
    ReceiveCollectionRewardRecord receiveCollectionReward;

    SOLVANE_RECORD(CollectionRewardDataRes, receiveCollectionReward)
};

}  // namespace Brevant::Data::TypeMap::CollectionBook
