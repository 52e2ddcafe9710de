/*
 * Reads a draw's point details, giving empty values when pointGachaInfo is unset.
 */
#include "services/gacha/GachaListDataRecord.h"

namespace Brevant::Data::Record::Gacha {

std::vector<std::int32_t> GachaListDataRecord::NeedPointList() const {
    // Both branches are the same type, so the list is returned as a copy the caller may keep.
    return pointGachaInfo ? pointGachaInfo->needPointList : std::vector<std::int32_t>{};
}

std::string GachaListDataRecord::PointName() const {
    return pointGachaInfo ? pointGachaInfo->pointName : std::string();
}

std::string GachaListDataRecord::PointGachaName() const {
    return pointGachaInfo ? pointGachaInfo->pointGachaName : std::string();
}

}  // namespace Brevant::Data::Record::Gacha
