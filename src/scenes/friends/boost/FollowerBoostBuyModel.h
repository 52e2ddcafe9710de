#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {
class User;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Friends {

// The jewel confirmation's counts: the price and the free and paid jewels before and after it, free ones
// spent first. Neither count goes below 0, as the player's own estimate does.
struct FollowerBoostBuyModel {
    static FollowerBoostBuyModel Make(const App::ClientData::User& user, std::uint64_t price);

    bool FreeChanges() const { return FreeJewelAfter != FreeJewelBefore; }
    bool PaidChanges() const { return PaidJewelAfter != PaidJewelBefore; }

    std::uint64_t Price = 0;
    std::uint64_t FreeJewelBefore = 0;
    std::uint64_t FreeJewelAfter = 0;
    std::uint64_t PaidJewelBefore = 0;
    std::uint64_t PaidJewelAfter = 0;
};

}  // namespace Brevant::Scenes::Friends
