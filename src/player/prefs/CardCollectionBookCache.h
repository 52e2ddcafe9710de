#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "services/FavoriteCardData.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The last collection book list, for the collection book without a connection and the character screens.
class CardCollectionBookCache : public Common::Utility::StoredValueBase {
public:
    std::vector<std::int64_t> cardMstIds;  // the cards entered in the book
    std::int32_t nextCollectionRewardMstId = 0;
    std::vector<Data::Record::Profile::FavoriteCardData> favoriteCards;  // the profile's favourite slots

    SOLVANE_RECORD(CardCollectionBookCache, cardMstIds, nextCollectionRewardMstId, favoriteCards)
    SOLVANE_STORED_KEY(CardCollectionBookCache, "Brevant.App.ClientData.Prefs.CardCollectionBookCache")
};

}  // namespace Brevant::App::ClientData::Prefs
