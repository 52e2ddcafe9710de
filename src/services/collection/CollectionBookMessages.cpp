#include "services/collection/CollectionBookMessages.h"

namespace Brevant::Data::TypeMap::CollectionBook {

bool ReceiveCollectionRewardRecord::ReachedNext(const MasterData::CollectionRewardMst* next,
                                                std::size_t collectedCount) const {
    if (nextCollectionRewardMstId == NoRewardLeft || next == nullptr ||
        next->collectionRewardMstId != nextCollectionRewardMstId) {
        return false;
    }
    return next->targetCount <= 0 || static_cast<std::size_t>(next->targetCount) <= collectedCount;
}

}  // namespace Brevant::Data::TypeMap::CollectionBook
