#include "scenes/cards/strength/TicketLongPress.h"

namespace Brevant::Scenes::Cards {

void TicketLongPress::PointerDown(bool plus) {
    if (isLongPress) {
        return;
    }
    isLongPress = true;
    isLongPressPlus = plus;
    longPressCounter = 0.0f;
    repeated = false;
}

int TicketLongPress::Step(float deltaTime) {
    if (!isLongPress) {
        return 0;
    }
    longPressCounter += deltaTime;
    int steps = 0;
    // The small margin keeps a hold of exactly the threshold from waiting a frame for rounding.
    while (longPressCounter + 1e-5f >= longPressTime) {
        ++steps;
        longPressCounter -= RepeatSeconds;
        repeated = true;
    }
    return steps;
}

bool TicketLongPress::PointerUp() {
    const bool tap = isLongPress && !repeated;
    isLongPress = false;
    longPressCounter = 0.0f;
    repeated = false;
    return tap;
}

}  // namespace Brevant::Scenes::Cards
