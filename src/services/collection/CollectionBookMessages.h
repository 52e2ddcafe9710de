#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/FavoriteCardData.h"

// The collection book: the cards ever owned and the profile's favourite slots.

namespace Brevant::Data::TypeMap::CollectionBook {

struct CollectionBookDataRecord {
    std::vector<std::int32_t> cardMstIdList;
    std::int32_t nextCollectionRewardMstId = 0;  // -1 once no reward is left
    std::vector<Record::Profile::FavoriteCardData> favoriteCardList;

    SOLVANE_RECORD(CollectionBookDataRecord, cardMstIdList, nextCollectionRewardMstId, favoriteCardList)
};

struct CollectionBookDataRes : AppResBase {
    CollectionBookDataRecord getCollectionBookList;

    SOLVANE_RECORD(CollectionBookDataRes, getCollectionBookList)
};

}  // namespace Brevant::Data::TypeMap::CollectionBook
