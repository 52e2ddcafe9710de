#pragma once

#include <cstdint>
#include <functional>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Scenes::Loading {

// The three small characters a loading panel shows: drawn after a successful start, stored, and shown
// by the next loading screen once their faces are on the device.
class LoadingTumbleonLogic {
public:
    // The members drawn, by id; 0 where none.
    class DisplayedTumbleon : public Common::Utility::StoredValueBase {
    public:
        std::int32_t leftMemberID = 0;
        std::int32_t centerMemberID = 0;
        std::int32_t rightMemberID = 0;

        SOLVANE_RECORD(DisplayedTumbleon, leftMemberID, centerMemberID, rightMemberID)
        SOLVANE_STORED_KEY(DisplayedTumbleon, "Brevant.Scenes.Loading.LoadingTumbleonLogic+DisplayedTumbleon")
    };
    // An index in [0, count).
    using DrawIndex = std::function<int(int count)>;

    // Reads the stored choice.
    void Initialize();
    // False when a member is missing or any of the three faces is not on the device.
    bool IsAssetsExist() const;
    const DisplayedTumbleon& GetDisplayedTumbleon() const { return displayedTumbleon; }
    // Draws three different characters, any of them, and stores the school member of each; a character
    // without one stores 0, which hides all three next time.
    void SaveNextTumbleon();
    void SaveNextTumbleon(const DrawIndex& drawIndex);

private:
    DisplayedTumbleon displayedTumbleon;
};

}  // namespace Brevant::Scenes::Loading
