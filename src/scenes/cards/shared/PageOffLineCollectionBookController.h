#pragma once

#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::BrightwingShop {

// The collection book offline, from the title screen without a login: a card's details open there only
// when its pictures already lie on the device. So far the test of those pictures, which the card
// information popup and the book's bulk download ask too.
class PageOffLineCollectionBookController {
public:
    // Whether the small picture, the big picture and the rarity's frame are all on the device; the first
    // one missing decides.
    static bool CheckDownloadedFile(const Data::TypeMap::MasterData::CardMst& card);
};

}  // namespace Brevant::Scenes::BrightwingShop
