#include "scenes/friends/boost/FollowerBoostBuyModel.h"

#include <algorithm>
#include <limits>

#include "player/User.h"

namespace Brevant::Scenes::Friends {

FollowerBoostBuyModel FollowerBoostBuyModel::Make(const App::ClientData::User& user, std::uint64_t price) {
    FollowerBoostBuyModel model;
    model.Price = price;
    model.FreeJewelBefore = user.JewelFree();
    model.PaidJewelBefore = user.Jewel();
    const auto use = static_cast<std::int32_t>(
        std::min<std::uint64_t>(price, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())));
    user.EstimateJewelUsedValue(use, model.PaidJewelAfter, model.FreeJewelAfter);
    return model;
}

}  // namespace Brevant::Scenes::Friends
