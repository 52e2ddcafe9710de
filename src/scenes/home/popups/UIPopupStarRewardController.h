#pragma once

namespace Brevant::Scenes::Home {

// The rewards of the stars collected so far.
class UIPopupStarRewardController {
public:
    static void Open();
};

}  // namespace Brevant::Scenes::Home
