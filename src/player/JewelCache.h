#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {

// A premium-currency balance as the payment service reports it: free and paid jewels apart.
struct JewelCache {
    std::uint64_t Free = 0;
    std::uint64_t Charge = 0;

    std::uint64_t Total() const { return Free + Charge; }
    bool operator==(const JewelCache&) const = default;
};

}  // namespace Brevant::App::ClientData
