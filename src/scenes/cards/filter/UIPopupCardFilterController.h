#pragma once

#include <cstdint>

// The card sort and filter popup. So far the card lists it serves, which the player model keys each
// list's own sort and filter by; the popup itself comes with the card screens.
class UIPopupCardFilterController {
public:
    // The calling list; any list not named shares team editing's sort and filter.
    enum class ViewType : std::int32_t { TeamEdit = 0, CardEvo = 1, CardStrength = 2, CardSell = 3 };
};
