#pragma once

#include <cstdint>

namespace Solvane::Purchase {

// What a product is sold as: a jewel pack, or a pass such as the jewel pass.
enum class GameLibProductType : std::int32_t { General = 0, Ticket = 1 };

}  // namespace Solvane::Purchase
