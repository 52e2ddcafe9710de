/*
 * Decides what the back button does, fills a book response from the device's cache for offline
 * use, and words the notice for missing pictures.
 */
#include "scenes/cards/collection/CollectionBookNavigation.h"

#include "player/prefs/CardCollectionBookCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::BrightwingShop {

CollectionBookNavigation::Back CollectionBookNavigation::OnBack() {
    // In the all-cards view an open mini category does not count: Back leaves the book and
    // isCategorySmall keeps its value.
    if (!isShowAllCard && isCategorySmall) {
        // Cleared here, so the next press leaves the book.
        isCategorySmall = false;
        return Back::ToBigList;
    }
    return Back::LeaveBook;
}

Data::TypeMap::CollectionBook::CollectionBookDataRes CollectionBookNavigation::OfflineRecord() {
    const auto cache =
        Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::CardCollectionBookCache>();
    Data::TypeMap::CollectionBook::CollectionBookDataRes res;
    res.getCollectionBookList.cardMstIdList = cache.cardMstIds;
    res.getCollectionBookList.nextCollectionRewardMstId = cache.nextCollectionRewardMstId;
    res.getCollectionBookList.favoriteCardList = cache.favoriteCards;
    return res;
}

std::string CollectionBookNavigation::MissingPicturesText(bool serviceEnded) {
    std::string text = "カード詳細を開くための\n画像データが不足しています";
    if (!serviceEnded) {
        text += "\nゲーム内のカード図鑑より\n一括DLを行ってください";
    }
    return text;
}

}  // namespace Brevant::Scenes::BrightwingShop
