#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Scenes::Loading {

// The three small characters the next loading screen shows, by member id; 0 is none, and a record never
// stored has none at all.
class DisplayedTumbleon : public Common::Utility::StoredValueBase {
public:
    std::int32_t leftMemberID = 0;
    std::int32_t centerMemberID = 0;
    std::int32_t rightMemberID = 0;

    SOLVANE_RECORD(DisplayedTumbleon, leftMemberID, centerMemberID, rightMemberID)
    SOLVANE_STORED_KEY(DisplayedTumbleon, "Brevant.Scenes.Loading.LoadingTumbleonLogic+DisplayedTumbleon")
};

}  // namespace Brevant::Scenes::Loading
