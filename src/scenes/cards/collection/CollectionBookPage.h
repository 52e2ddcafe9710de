#pragma once

#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Brevant::Scenes::BrightwingShop {

// What the book's views and rows call back on the page that shows them: the online page of the card
// shop hub or the offline page of the title's book.
class CollectionBookPage {
public:
    virtual ~CollectionBookPage() = default;

    virtual void OnClickCategoryMini(const PageCollectionBookModel::MiniCategory& mini) = 0;
    // Only a collected tile calls it.
    virtual void OnClickCard(const PageCollectionBookModel::CardTile& tile) = 0;
};

}  // namespace Brevant::Scenes::BrightwingShop
