/*
 * Times a touch from TouchBegin to Release and picks the callback by whether SecondTap was
 * reached; Reset ends the touch, and calls OnLongPressOut if a long press was still running.
 */
#include "puzzle/stage/input/TouchStatus.h"

#include <algorithm>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {
constexpr float kLongPressCap = 1.1f;
}

void TouchStatus::TouchBegin(float deltaTime) {
    isTouchBegin = true;
    Press(deltaTime);
}

void TouchStatus::Press(float deltaTime) {
    if (!isTouchBegin) {
        return;
    }
    // With SecondTap at 0.5 the count stops at about 0.55, still past the threshold.
    accSecond = std::min(accSecond + deltaTime, SecondTap * kLongPressCap);
    if (accSecond >= SecondTap && !isInvokeLongPress && OnLongPress) {
        isInvokeLongPress = true;
        OnLongPress(true);
    }
}

void TouchStatus::Release() {
    if (isTouchBegin) {
        if (accSecond < SecondTap) {
            Extensions::ActionExtension::SafeCall(OnTapRelease);
        } else if (isInvokeLongPress && OnLongPress) {
            OnLongPress(false);
            // Cleared before Reset, which would otherwise also call OnLongPressOut.
            isInvokeLongPress = false;
        }
    }
    Reset();
}

void TouchStatus::Reset() {
    if (isTouchBegin && isInvokeLongPress) {
        Extensions::ActionExtension::SafeCall(OnLongPressOut);
        isInvokeLongPress = false;
    }
    isInvokeLongPress = false;
    isTouchBegin = false;
    accSecond = 0.0f;
}

}  // namespace Brevant::Scenes::Puzzle
