#pragma once

#include <cstdint>

namespace Solvane::Purchase {

// The kinds of line in the jewel history.
enum class GameLibCoinLogType : std::int32_t { Consume = 1, Charge = 2, Free = 3 };

}  // namespace Solvane::Purchase
