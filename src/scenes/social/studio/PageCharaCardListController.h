#pragma once

#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::Studio {

// The studio's card picker. So far the test of a card's two studio pictures, which the picker's title
// mode and the studio's download button ask.
class PageCharaCardListController {
public:
    // Whether the small picture and the card stand picture both lie on the device.
    static bool CheckDownloadedFile(const Data::TypeMap::MasterData::CardMst& card);
};

}  // namespace Brevant::Scenes::Studio
