#include "services/carddraw/CostRecord.h"

namespace Brevant::Data::Record::CardGacha {

bool CostRecord::IsDailyPlayLimitOver() const {
    return isDailyPlayLimitOver ||
           (cardGachaType == static_cast<std::int32_t>(StepupType::Special) && !stepupFlag);
}

bool CostRecord::IsContinuedPurchasable() const {
    return cardGachaType == static_cast<std::int32_t>(StepupType::Normal);
}

std::vector<std::int32_t> CostRecord::NeedPointList() const {
    return pointGachaInfoRecord ? pointGachaInfoRecord->needPointList : std::vector<std::int32_t>{};
}

std::string CostRecord::PointName() const {
    return pointGachaInfoRecord ? pointGachaInfoRecord->pointName : std::string();
}

std::string CostRecord::PointGachaName() const {
    return pointGachaInfoRecord ? pointGachaInfoRecord->pointGachaName : std::string();
}

std::int32_t CostRecord::ImageId() const {
    return pointGachaInfoRecord ? pointGachaInfoRecord->imageId : 0;
}

CostRecord CostRecord::Clone() const {
    CostRecord copy = *this;
    copy.pointGachaInfoRecord.reset();
    return copy;
}

}  // namespace Brevant::Data::Record::CardGacha
