#pragma once

#include <vector>

#include "scenes/draws/shared/banner/GachaBannerManagerBase.h"
#include "services/gacha/GachaListDataRecord.h"

namespace Brevant::Scenes::Gacha {

// The member draws' banners. During the beginner tutorial the tutorial's draw alone is listed, once
// however often the server lists it; after it the tutorial's draw is never listed. The server's list
// decides which draws are open.
class GachaBannerManager : public GachaBannerManagerBase<Data::Record::Gacha::GachaListDataRecord> {
public:
    using Record = Data::Record::Gacha::GachaListDataRecord;

    static std::vector<Record> ValidRecords(const std::vector<Record>& list, bool isTutorialEnd);

protected:
    std::vector<Record> createValidGachaRecordList(const std::vector<Record>& list) const override;
};

}  // namespace Brevant::Scenes::Gacha
