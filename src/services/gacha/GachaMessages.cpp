/*
 * Searches the open draws for the first usable point draw.
 */
#include "services/gacha/GachaMessages.h"

#include <algorithm>

namespace Brevant::Data::Record::Gacha {

const GachaListDataRecord* GachaGetGachaOpenListDataRecord::FirstPointDraw() const {
    const auto found = std::find_if(gachaList.begin(), gachaList.end(), [](const GachaListDataRecord& draw) {
        // The flag and the data are separate fields, so both are tested.
        return draw.isPointGacha && draw.pointGachaInfo.has_value();
    });
    // Points into gachaList, so do not keep it across changes to the list.
    return found == gachaList.end() ? nullptr : &*found;
}

}  // namespace Brevant::Data::Record::Gacha
