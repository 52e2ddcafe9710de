#pragma once

#include <cstdint>

namespace Solvane::Purchase {

// Whether a product may be bought only a limited number of times.
enum class GameLibOrderLimitType : std::int32_t { Limited = 0, NoLimited = 1 };

}  // namespace Solvane::Purchase
