#pragma once

#include <functional>

#include "ui/widgets/DisplayedTumbleon.h"

namespace Brevant::Scenes::Loading {

// The loading screen's three small characters: the choice stored for the next loading screen, and the
// draw of the one after.
class LoadingTumbleonLogic {
public:
    // Answers an index in [0, count).
    using DrawIndex = std::function<int(int count)>;

    // Reads the stored choice.
    void Initialize();
    const DisplayedTumbleon& GetDisplayedTumbleon() const { return displayedTumbleon; }
    // Whether all three are chosen and each one's puzzle face is on the device.
    bool IsAssetsExist() const;

    // Draws three different characters among all of them and stores their school-uniform members; a
    // character without one is stored as none, which hides all three next time.
    static void SaveNextTumbleon();
    static void SaveNextTumbleon(const DrawIndex& drawIndex);

private:
    DisplayedTumbleon displayedTumbleon;
};

}  // namespace Brevant::Scenes::Loading
