#pragma once

#include <cstdint>

namespace Solvane::Purchase {

// Whether a pass may be bought again while one runs.
enum class GameLibTicketAllowNextPurchaseType : std::int32_t { Impossible = 0, Possible = 1 };

}  // namespace Solvane::Purchase
