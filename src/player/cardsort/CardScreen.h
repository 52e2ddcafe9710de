#pragma once

#include <cstdint>

namespace Brevant::Common::Utility::CardSorting {

// The card lists that keep a sort and filter of their own; any other list shares team editing's.
enum class CardScreen : std::int32_t { TeamEdit = 0, CardEvo = 1, CardStrength = 2, CardSell = 3 };

}  // namespace Brevant::Common::Utility::CardSorting
