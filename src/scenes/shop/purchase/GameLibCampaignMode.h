#pragma once

#include <cstdint>

namespace Solvane::Purchase {

// The campaign a product of the store runs, as its campaign mode reports it.
enum class GameLibCampaignMode : std::int32_t {
    CampaignNone = 0,
    CampaignIncrease = 2,
    CampaignBargain = 4,
    CampaignLimitedAmountUp = 5,
    CampaignLimitedPriceDown = 6
};

}  // namespace Solvane::Purchase
